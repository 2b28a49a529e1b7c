/*
 * Builds item type 127 with a still sprite that the constructor sets and the destructor clears.
 */
#include "item/species/Strawberry.h"

#include "engine/draw/Sprite.h"

Strawberry::Strawberry() {
    _itemType = 127;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("strawberry.png"));
}

Strawberry::~Strawberry() {
    setSprite(nullptr);
}

void Strawberry::startItemAnimation() {}
