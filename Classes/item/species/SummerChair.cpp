/*
 * Builds item type 233 from the b_chair.png frame and runs no animation when asked to start.
 */
#include "item/species/SummerChair.h"

#include "engine/draw/Sprite.h"

SummerChair::SummerChair() {
    _itemType = 233;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("b_chair.png"));
}

SummerChair::~SummerChair() {
    setSprite(nullptr);
}

void SummerChair::startItemAnimation() {}
