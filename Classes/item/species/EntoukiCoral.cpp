/*
 * Sets up item type 232 on the still frame dendrophyllia_c.png; startItemAnimation is empty, so
 * nothing moves.
 */
#include "item/species/EntoukiCoral.h"

#include "engine/draw/Sprite.h"

EntoukiCoral::EntoukiCoral() {
    _itemType = 232;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("dendrophyllia_c.png"));
}

EntoukiCoral::~EntoukiCoral() {
    setSprite(nullptr);
}

void EntoukiCoral::startItemAnimation() {}
