/*
 * Sets up item type 214 with one picture, bridge.png, and starts no animation for it.
 */
#include "item/species/Bridge.h"

#include "engine/draw/Sprite.h"

Bridge::Bridge() {
    _itemType = 214;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bridge.png"));
}

Bridge::~Bridge() {
    setSprite(nullptr);
}

void Bridge::startItemAnimation() {}
