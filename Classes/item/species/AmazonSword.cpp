/*
 * Sets up item type 2 and loops its sprite through four amazon_sword frames at 0.6 seconds each,
 * so a full round takes 2.4 seconds.
 */
#include "item/species/AmazonSword.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

AmazonSword::AmazonSword() {
    _itemType = 2;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("amazon_sword_0.png"));
}

AmazonSword::~AmazonSword() {
    setSprite(nullptr);
}

void AmazonSword::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "amazon_sword_%d.png", kFrames, 0.6f);
}
