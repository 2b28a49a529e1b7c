/*
 * Defines item type 14 with one still frame; its animation hook does nothing.
 */
#include "item/species/RedCoral.h"

#include "engine/draw/Sprite.h"

RedCoral::RedCoral() {
    _itemType = 14;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("red_coral.png"));
}

RedCoral::~RedCoral() {
    setSprite(nullptr);
}

void RedCoral::startItemAnimation() {}
