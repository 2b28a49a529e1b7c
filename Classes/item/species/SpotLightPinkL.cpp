/*
 * Builds item type 105 from a lamp picture, the plain light_l.png light and a beam from the red
 * picture, made with 130.
 */
#include "item/species/SpotLightPinkL.h"

#include "engine/draw/Sprite.h"

SpotLightPinkL::SpotLightPinkL() {
    _itemType = 105;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_l_red_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_l.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_l_red.png", 130));
}

SpotLightPinkL::~SpotLightPinkL() {
    setSprite(nullptr);
}
