/*
 * Gives item type 247 a single still frame, h_fence.png, and leaves its animation hook empty.
 */
#include "item/species/Ha2019Fence.h"

#include "engine/draw/Sprite.h"

Ha2019Fence::Ha2019Fence() {
    _itemType = 247;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_fence.png"));
}

Ha2019Fence::~Ha2019Fence() {
    setSprite(nullptr);
}

void Ha2019Fence::startItemAnimation() {}
