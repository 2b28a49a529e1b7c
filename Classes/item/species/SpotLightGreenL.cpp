/*
 * Builds item type 104 from three layers: the lamp picture, the shared light_l.png light, and a
 * green beam that createColorBeam makes with 90.
 */
#include "item/species/SpotLightGreenL.h"

#include "engine/draw/Sprite.h"

SpotLightGreenL::SpotLightGreenL() {
    _itemType = 104;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_l_green_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_l.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_l_green.png", 90));
}

SpotLightGreenL::~SpotLightGreenL() {
    setSprite(nullptr);
}
