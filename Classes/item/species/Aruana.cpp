/*
 * Sets up item type 304 and loops its sprite through r_ramosior frames 0 to 2, 0.6 seconds each,
 * 1.8 a round.
 */
#include "item/species/Aruana.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Aruana::Aruana() {
    _itemType = 304;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("r_ramosior_0.png"));
}

Aruana::~Aruana() {
    setSprite(nullptr);
}

void Aruana::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "r_ramosior_%d.png", kFrames, 0.6f);
}
