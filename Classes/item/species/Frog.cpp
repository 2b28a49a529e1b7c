/*
 * Sets up item type 140 as a still picture, frog.png, without frame animation.
 */
#include "item/species/Frog.h"

#include "engine/draw/Sprite.h"

Frog::Frog() {
    _itemType = 140;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("frog.png"));
}

Frog::~Frog() {
    setSprite(nullptr);
}

void Frog::startItemAnimation() {}
