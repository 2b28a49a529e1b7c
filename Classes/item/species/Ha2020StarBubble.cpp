/*
 * Shows item type 280 on frame 0, then loops six frames on the same sprite when startItemAnimation
 * is called.
 */
#include "item/species/Ha2020StarBubble.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Ha2020StarBubble::Ha2020StarBubble() {
    _itemType = 280;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_bubbles_0.png"));
}

Ha2020StarBubble::~Ha2020StarBubble() {
    setSprite(nullptr);
}

void Ha2020StarBubble::startItemAnimation() {
    // Indices 0 to 5 need matching s_bubbles frames.
    static const int kFrames[] = {0, 1, 2, 3, 4, 5};
    runLoopingFrameAnimation(getSprite(), "s_bubbles_%d.png", kFrames, 0.3f);
}
