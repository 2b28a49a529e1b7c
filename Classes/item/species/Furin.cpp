/*
 * Sets up item type 143 on the still frame furin.png; nothing animates it here.
 */
#include "item/species/Furin.h"

#include "engine/draw/Sprite.h"

Furin::Furin() {
    _itemType = 143;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("furin.png"));
}

Furin::~Furin() {
    setSprite(nullptr);
}

void Furin::startItemAnimation() {}
