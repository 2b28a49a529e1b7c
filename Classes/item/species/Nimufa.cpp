/*
 * Defines item type 242, which loops through three frames stored under the nymphaea prefix.
 */
#include "item/species/Nimufa.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Nimufa::Nimufa() {
    _itemType = 242;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("nymphaea_0.png"));
}

Nimufa::~Nimufa() {
    setSprite(nullptr);
}

void Nimufa::startItemAnimation() {
    // Index 0 repeats the constructor's frame, so the loop starts from the same image.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "nymphaea_%d.png", kFrames, 0.6f);
}
