/*
 * Defines item type 38, which loops through frames stored under the ludwigia prefix.
 */
#include "item/species/Red.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Red::Red() {
    _itemType = 38;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("ludwigia_0.png"));
}

Red::~Red() {
    setSprite(nullptr);
}

void Red::startItemAnimation() {
    // Frame 0 recurs between 1 and 2, so three images make four steps.
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "ludwigia_%d.png", kFrames, 0.5f);
}
