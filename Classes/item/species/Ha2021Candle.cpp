/*
 * Shows item type 306 on frame 0 until startItemAnimation loops three frames on it.
 */
#include "item/species/Ha2021Candle.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Ha2021Candle::Ha2021Candle() {
    _itemType = 306;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("candlestick_0.png"));
}

Ha2021Candle::~Ha2021Candle() {
    setSprite(nullptr);
}

void Ha2021Candle::startItemAnimation() {
    // After 2 the loop goes straight back to 0.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "candlestick_%d.png", kFrames, 0.3f);
}
