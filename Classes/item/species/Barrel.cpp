/*
 * Sets up item type 76 with one picture, barrel.png, and starts no animation for it.
 */
#include "item/species/Barrel.h"

#include "engine/draw/Sprite.h"

Barrel::Barrel() {
    _itemType = 76;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("barrel.png"));
}

Barrel::~Barrel() {
    setSprite(nullptr);
}

void Barrel::startItemAnimation() {}
