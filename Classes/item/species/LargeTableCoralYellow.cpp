/*
 * Defines item type 33, the table coral that uses the yellow frame; its animation hook likewise
 * starts nothing.
 */
#include "item/species/LargeTableCoralYellow.h"

#include "engine/draw/Sprite.h"

LargeTableCoralYellow::LargeTableCoralYellow() {
    _itemType = 33;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("tablecoral_yellow.png"));
}

LargeTableCoralYellow::~LargeTableCoralYellow() {
    setSprite(nullptr);
}

void LargeTableCoralYellow::startItemAnimation() {}
