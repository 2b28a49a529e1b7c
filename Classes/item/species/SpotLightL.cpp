/*
 * Builds item type 103 from a lamp picture and a light sprite, leaving _colorLight and the colour
 * beam untouched.
 */
#include "item/species/SpotLightL.h"

#include "engine/draw/Sprite.h"

SpotLightL::SpotLightL() {
    _itemType = 103;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_l_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_l.png"));
}

SpotLightL::~SpotLightL() {
    setSprite(nullptr);
}
