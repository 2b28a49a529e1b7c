/*
 * Defines item type 267, which loops through three frames stored under the a_reineckii prefix.
 */
#include "item/species/Nantera.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Nantera::Nantera() {
    _itemType = 267;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("a_reineckii_0.png"));
}

Nantera::~Nantera() {
    setSprite(nullptr);
}

void Nantera::startItemAnimation() {
    // Index 2, for example, selects a_reineckii_2.png through the pattern below.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "a_reineckii_%d.png", kFrames, 0.6f);
}
