/*
 * Builds item type 4 on the sprite frame water_bacopa_0.png, which is also where the loop in
 * startItemAnimation begins before running on through frame 4.
 */
#include "item/species/WaterBacopa.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

WaterBacopa::WaterBacopa() {
    _itemType = 4;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("water_bacopa_0.png"));
}

WaterBacopa::~WaterBacopa() {
    setSprite(nullptr);
}

void WaterBacopa::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 3, 4};
    runLoopingFrameAnimation(getSprite(), "water_bacopa_%d.png", kFrames, 0.6f);
}
