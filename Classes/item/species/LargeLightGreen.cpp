/*
 * Sets up item type 108 from three sprites: its own green frame, the plain light square, and a
 * color beam created with 90.
 */
#include "item/species/LargeLightGreen.h"

#include "engine/draw/Sprite.h"

LargeLightGreen::LargeLightGreen() {
    _itemType = 108;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_square_green_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_square.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_square_green.png", 90));
}

LargeLightGreen::~LargeLightGreen() {
    setSprite(nullptr);
}
