/*
 * Defines item type 52, whose art is orange_coral.png; its animation hook does nothing.
 */
#include "item/species/Onomichi.h"

#include "engine/draw/Sprite.h"

Onomichi::Onomichi() {
    _itemType = 52;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("orange_coral.png"));
}

Onomichi::~Onomichi() {
    setSprite(nullptr);
}

void Onomichi::startItemAnimation() {}
