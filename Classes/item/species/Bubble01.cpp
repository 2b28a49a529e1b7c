/*
 * Sets up item type 7, with sheet number 3, and loops its sprite through six bubble frames at 0.2
 * seconds each, 1.2 a round.
 */
#include "item/species/Bubble01.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Bubble01::Bubble01() {
    _itemType = 7;
    _scaleType = 3;
    _sheetNo = 3;
    setSprite(engine::Sprite::createWithSpriteFrameName("bubble_0.png"));
}

Bubble01::~Bubble01() {
    setSprite(nullptr);
}

void Bubble01::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 3, 4, 5};
    runLoopingFrameAnimation(getSprite(), "bubble_%d.png", kFrames, 0.2f);
}
