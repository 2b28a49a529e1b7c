/*
 * Sets up item type 54 with one picture, blue_coral.png, and leaves its animation step empty.
 */
#include "item/species/BlueCoral.h"

#include "engine/draw/Sprite.h"

BlueCoral::BlueCoral() {
    _itemType = 54;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("blue_coral.png"));
}

BlueCoral::~BlueCoral() {
    setSprite(nullptr);
}

void BlueCoral::startItemAnimation() {}
