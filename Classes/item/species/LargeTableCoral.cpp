/*
 * Defines item type 30, the plain tablecoral.png variant, with one frame and an empty animation
 * hook.
 */
#include "item/species/LargeTableCoral.h"

#include "engine/draw/Sprite.h"

LargeTableCoral::LargeTableCoral() {
    _itemType = 30;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tablecoral.png"));
}

LargeTableCoral::~LargeTableCoral() {
    setSprite(nullptr);
}

void LargeTableCoral::startItemAnimation() {}
