/*
 * Builds item type 6 from the stone_l.png frame, with no animation to run on it.
 */
#include "item/species/Stone02.h"

#include "engine/draw/Sprite.h"

Stone02::Stone02() {
    _itemType = 6;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("stone_l.png"));
}

Stone02::~Stone02() {
    setSprite(nullptr);
}

void Stone02::startItemAnimation() {}
