/*
 * Shows an item of type 20 as a sprite that starts on frame 0 and loops once startItemAnimation
 * runs.
 */
#include "item/species/SenjyuIsoginchaku.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

SenjyuIsoginchaku::SenjyuIsoginchaku() {
    _itemType = 20;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sea_anemone_0.png"));
}

SenjyuIsoginchaku::~SenjyuIsoginchaku() {
    setSprite(nullptr);
}

void SenjyuIsoginchaku::startItemAnimation() {
    // Each value fills the %d, so 3 picks sea_anemone_3.png.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "sea_anemone_%d.png", kFrames, 0.6f);
}
