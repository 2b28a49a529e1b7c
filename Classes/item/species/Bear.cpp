/*
 * Sets up item type 72 with one picture, polarbear.png, and starts no animation.
 */
#include "item/species/Bear.h"

#include "engine/draw/Sprite.h"

Bear::Bear() {
    _itemType = 72;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("polarbear.png"));
}

Bear::~Bear() {
    setSprite(nullptr);
}

void Bear::startItemAnimation() {}
