/*
 * Shows an item of type 82 that rests on the first sea_anemone_y picture until startItemAnimation
 * sets it looping.
 */
#include "item/species/SenjyuIsoginchakuYellow.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

SenjyuIsoginchakuYellow::SenjyuIsoginchakuYellow() {
    _itemType = 82;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sea_anemone_y_0.png"));
}

SenjyuIsoginchakuYellow::~SenjyuIsoginchakuYellow() {
    setSprite(nullptr);
}

void SenjyuIsoginchakuYellow::startItemAnimation() {
    // Each value fills the %d, so 2 picks sea_anemone_y_2.png.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "sea_anemone_y_%d.png", kFrames, 0.6f);
}
