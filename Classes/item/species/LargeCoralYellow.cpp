/*
 * Sets up item type 26 on the still frame large_coral_yellow.png, which stays the same when
 * startItemAnimation is called.
 */
#include "item/species/LargeCoralYellow.h"

#include "engine/draw/Sprite.h"

LargeCoralYellow::LargeCoralYellow() {
    _itemType = 26;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("large_coral_yellow.png"));
}

LargeCoralYellow::~LargeCoralYellow() {
    setSprite(nullptr);
}

void LargeCoralYellow::startItemAnimation() {}
