/*
 * Sets up item type 110 from three sprites: its own yellow frame, the plain light square, and a
 * color beam created with 120.
 */
#include "item/species/LargeLightYellow.h"

#include "engine/draw/Sprite.h"

LargeLightYellow::LargeLightYellow() {
    _itemType = 110;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_square_yellow_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_square.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_square_yellow.png", 120));
}

LargeLightYellow::~LargeLightYellow() {
    setSprite(nullptr);
}
