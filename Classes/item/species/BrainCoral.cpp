/*
 * Sets up item type 116 with one picture, braincoral.png, and leaves its animation step empty.
 */
#include "item/species/BrainCoral.h"

#include "engine/draw/Sprite.h"

BrainCoral::BrainCoral() {
    _itemType = 116;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("braincoral.png"));
}

BrainCoral::~BrainCoral() {
    setSprite(nullptr);
}

void BrainCoral::startItemAnimation() {}
