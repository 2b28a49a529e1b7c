/*
 * Sets up item type 299 with one picture, c_b_b_star.png, and leaves its animation step empty.
 */
#include "item/species/BiscuitStar.h"

#include "engine/draw/Sprite.h"

BiscuitStar::BiscuitStar() {
    _itemType = 299;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_b_b_star.png"));
}

BiscuitStar::~BiscuitStar() {
    setSprite(nullptr);
}

void BiscuitStar::startItemAnimation() {}
