/*
 * Sets up item type 51 with one picture, black_stone.png, and starts no animation for it.
 */
#include "item/species/BlackStone.h"

#include "engine/draw/Sprite.h"

BlackStone::BlackStone() {
    _itemType = 51;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("black_stone.png"));
}

BlackStone::~BlackStone() {
    setSprite(nullptr);
}

void BlackStone::startItemAnimation() {}
