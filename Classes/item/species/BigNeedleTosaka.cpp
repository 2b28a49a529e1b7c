/*
 * Sets up item type 12 and loops its sprite through d_gigantea frames 0 to 3, 0.6 seconds each, so
 * a full round takes 2.4 seconds.
 */
#include "item/species/BigNeedleTosaka.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

BigNeedleTosaka::BigNeedleTosaka() {
    _itemType = 12;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("d_gigantea_0.png"));
}

BigNeedleTosaka::~BigNeedleTosaka() {
    setSprite(nullptr);
}

void BigNeedleTosaka::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "d_gigantea_%d.png", kFrames, 0.6f);
}
