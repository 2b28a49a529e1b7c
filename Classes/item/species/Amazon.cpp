/*
 * Sets up item type 195 and loops its sprite through b_pennywort frames 0 to 2, 0.6 seconds each,
 * 1.8 a round.
 */
#include "item/species/Amazon.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Amazon::Amazon() {
    _itemType = 195;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("b_pennywort_0.png"));
}

Amazon::~Amazon() {
    setSprite(nullptr);
}

void Amazon::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "b_pennywort_%d.png", kFrames, 0.6f);
}
