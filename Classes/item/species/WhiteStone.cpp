/*
 * Builds item type 50 from the single frame white_stone.png; the empty startItemAnimation gives it
 * no motion.
 */
#include "item/species/WhiteStone.h"

#include "engine/draw/Sprite.h"

WhiteStone::WhiteStone() {
    _itemType = 50;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("white_stone.png"));
}

WhiteStone::~WhiteStone() {
    setSprite(nullptr);
}

void WhiteStone::startItemAnimation() {}
