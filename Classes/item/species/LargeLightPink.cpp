/*
 * Sets up item type 109 from three sprites: a red main frame, the plain light square, and a red
 * beam created with 130.
 */
#include "item/species/LargeLightPink.h"

#include "engine/draw/Sprite.h"

LargeLightPink::LargeLightPink() {
    _itemType = 109;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("light_square_red_edit.png"));
    setLightSprite(engine::Sprite::createWithSpriteFrameName("light_square.png"));
    _colorLight = true;
    setColorLightSprite(createColorBeam("light_square_red.png", 130));
}

LargeLightPink::~LargeLightPink() {
    setSprite(nullptr);
}
