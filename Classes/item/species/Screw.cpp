/*
 * Defines item type 40, which loops through the screw frames after starting on frame 0.
 */
#include "item/species/Screw.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Screw::Screw() {
    _itemType = 40;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("screw_0.png"));
}

Screw::~Screw() {
    setSprite(nullptr);
}

void Screw::startItemAnimation() {
    // Order 0, 1, 0, 2 reuses the starting image between the other two.
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "screw_%d.png", kFrames, 0.5f);
}
