/*
 * Builds item type 286 on c_candles_0.png and loops frames 0, 1, 2, going from 2 straight back to
 * the frame it was built with.
 */
#include "item/species/Xmas2020Candle.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Xmas2020Candle::Xmas2020Candle() {
    _itemType = 286;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_candles_0.png"));
}

Xmas2020Candle::~Xmas2020Candle() {
    setSprite(nullptr);
}

void Xmas2020Candle::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "c_candles_%d.png", kFrames, 0.3f);
}
