/*
 * Sets up item type 255 with one picture, amethyst.png, and starts no animation for it.
 */
#include "item/species/Amethyst.h"

#include "engine/draw/Sprite.h"

Amethyst::Amethyst() {
    _itemType = 255;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("amethyst.png"));
}

Amethyst::~Amethyst() {
    setSprite(nullptr);
}

void Amethyst::startItemAnimation() {}
