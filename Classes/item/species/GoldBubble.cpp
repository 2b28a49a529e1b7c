/*
 * Shows item type 263 on frame 0, then loops six frames once startItemAnimation is called.
 */
#include "item/species/GoldBubble.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

GoldBubble::GoldBubble() {
    _itemType = 263;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bubble_g_0.png"));
}

GoldBubble::~GoldBubble() {
    setSprite(nullptr);
}

void GoldBubble::startItemAnimation() {
    // Frame 0 must stay first to match the constructor's picture.
    static const int kFrames[] = {0, 1, 2, 3, 4, 5};
    runLoopingFrameAnimation(getSprite(), "bubble_g_%d.png", kFrames, 0.2f);
}
