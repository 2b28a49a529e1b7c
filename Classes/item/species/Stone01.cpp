/*
 * Builds item type 1 from the stone.png frame, with no animation to run on it.
 */
#include "item/species/Stone01.h"

#include "engine/draw/Sprite.h"

Stone01::Stone01() {
    _itemType = 1;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("stone.png"));
}

Stone01::~Stone01() {
    setSprite(nullptr);
}

void Stone01::startItemAnimation() {}
