/*
 * Builds item type 97 from a lamp picture, the plain light_s.png light and a red-file beam made
 * with 130, as in SpotLightPinkL.
 */
#include "item/species/SpotLightPinkS.h"

#include "engine/draw/Sprite.h"

SpotLightPinkS::SpotLightPinkS() {
    _itemType = 97;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_s_red_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_s.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_s_red.png", 130));
}

SpotLightPinkS::~SpotLightPinkS() {
    setSprite(nullptr);
}
