/*
 * Gives item type 107 two sprites, the main one from light_square_edit.png and a separate light
 * sprite from light_square.png.
 */
#include "item/species/LargeLight.h"

#include "engine/draw/Sprite.h"

LargeLight::LargeLight() {
    _itemType = 107;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_square_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_square.png"));
}

LargeLight::~LargeLight() {
    setSprite(nullptr);
}
