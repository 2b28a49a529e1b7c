/*
 * Defines item type 268, whose sprite starts on frame 0 and then loops through numbered frames.
 */
#include "item/species/LineIsoginchaku.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

LineIsoginchaku::LineIsoginchaku() {
    _itemType = 268;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("e_actinostoloides_0.png"));
}

LineIsoginchaku::~LineIsoginchaku() {
    setSprite(nullptr);
}

void LineIsoginchaku::startItemAnimation() {
    // Each index fills the %d below, giving e_actinostoloides_0.png to e_actinostoloides_2.png.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "e_actinostoloides_%d.png", kFrames, 0.6f);
}
