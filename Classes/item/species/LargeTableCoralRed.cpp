/*
 * Defines item type 32, the table coral that uses the red frame; its animation hook does nothing.
 */
#include "item/species/LargeTableCoralRed.h"

#include "engine/draw/Sprite.h"

LargeTableCoralRed::LargeTableCoralRed() {
    _itemType = 32;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tablecoral_red.png"));
}

LargeTableCoralRed::~LargeTableCoralRed() {
    setSprite(nullptr);
}

void LargeTableCoralRed::startItemAnimation() {}
