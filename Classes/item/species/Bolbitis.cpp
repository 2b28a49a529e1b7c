/*
 * Sets up item type 39 and loops bolbitis frames 0, 1, 0, 2 at 0.5 seconds each, returning to
 * frame 0 between the others.
 */
#include "item/species/Bolbitis.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Bolbitis::Bolbitis() {
    _itemType = 39;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bolbitis_0.png"));
}

Bolbitis::~Bolbitis() {
    setSprite(nullptr);
}

void Bolbitis::startItemAnimation() {
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "bolbitis_%d.png", kFrames, 0.5f);
}
