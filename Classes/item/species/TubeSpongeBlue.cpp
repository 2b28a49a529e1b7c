/*
 * Shows item type 81 as a sprite that loops through four pictures, one fewer than TubeSponge.
 */
#include "item/species/TubeSpongeBlue.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

TubeSpongeBlue::TubeSpongeBlue() {
    _itemType = 81;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tubesponge_b_0.png"));
}

TubeSpongeBlue::~TubeSpongeBlue() {
    setSprite(nullptr);
}

void TubeSpongeBlue::startItemAnimation() {
    // A value of 3 gives tubesponge_b_3.png, the last before the loop restarts.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "tubesponge_b_%d.png", kFrames, 0.6f);
}
