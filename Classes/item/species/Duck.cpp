/*
 * Sets up item type 118 as a still picture, duck.png, without any animation.
 */
#include "item/species/Duck.h"

#include "engine/draw/Sprite.h"

Duck::Duck() {
    _itemType = 118;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("duck.png"));
}

Duck::~Duck() {
    setSprite(nullptr);
}

void Duck::startItemAnimation() {}
