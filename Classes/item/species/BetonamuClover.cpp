/*
 * Sets up item type 124 and loops clover frames 0, 1, 0, 2 at 0.5 seconds each, so frame 0 fills
 * half of each two-second round.
 */
#include "item/species/BetonamuClover.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

BetonamuClover::BetonamuClover() {
    _itemType = 124;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("clover_0.png"));
}

BetonamuClover::~BetonamuClover() {
    setSprite(nullptr);
}

void BetonamuClover::startItemAnimation() {
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "clover_%d.png", kFrames, 0.5f);
}
