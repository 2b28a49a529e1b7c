/*
 * Defines item type 16, which loops through six numbered frames, starting from frame 0.
 */
#include "item/species/RedWaterMill.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

RedWaterMill::RedWaterMill() {
    _itemType = 16;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("red_watermill_0.png"));
}

RedWaterMill::~RedWaterMill() {
    setSprite(nullptr);
}

void RedWaterMill::startItemAnimation() {
    // Indices run straight from 0 to 5, then the loop returns to red_watermill_0.png.
    static const int kFrames[] = {0, 1, 2, 3, 4, 5};
    runLoopingFrameAnimation(getSprite(), "red_watermill_%d.png", kFrames, 0.2f);
}
