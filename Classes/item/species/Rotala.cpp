/*
 * Defines item type 117, which loops through numbered frames after starting on frame 0.
 */
#include "item/species/Rotala.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Rotala::Rotala() {
    _itemType = 117;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("rotala_0.png"));
}

Rotala::~Rotala() {
    setSprite(nullptr);
}

void Rotala::startItemAnimation() {
    // Frame 0 sits between 1 and 2, so the sprite passes through its starting image.
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "rotala_%d.png", kFrames, 0.6f);
}
