/*
 * Defines item type 31, which differs from the plain table coral only in type number and green
 * frame.
 */
#include "item/species/LargeTableCoralGreen.h"

#include "engine/draw/Sprite.h"

LargeTableCoralGreen::LargeTableCoralGreen() {
    _itemType = 31;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tablecoral_green.png"));
}

LargeTableCoralGreen::~LargeTableCoralGreen() {
    setSprite(nullptr);
}

void LargeTableCoralGreen::startItemAnimation() {}
