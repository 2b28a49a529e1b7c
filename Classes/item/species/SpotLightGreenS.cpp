/*
 * Builds item type 96 from a lamp picture, the shared light_s.png light and a green beam made with
 * the same 90 as SpotLightGreenL.
 */
#include "item/species/SpotLightGreenS.h"

#include "engine/draw/Sprite.h"

SpotLightGreenS::SpotLightGreenS() {
    _itemType = 96;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_s_green_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_s.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_s_green.png", 90));
}

SpotLightGreenS::~SpotLightGreenS() {
    setSprite(nullptr);
}
