/*
 * Gives item type 128 the still frame capcake.png and clears the sprite on destruction.
 */
#include "item/species/CapCake.h"

#include "engine/draw/Sprite.h"

CapCake::CapCake() {
    _itemType = 128;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("capcake.png"));
}

CapCake::~CapCake() {
    setSprite(nullptr);
}

void CapCake::startItemAnimation() {}
