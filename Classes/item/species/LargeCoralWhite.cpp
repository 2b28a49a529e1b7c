/*
 * Sets up item type 27 on the still frame large_coral_white.png, assigned in the constructor and
 * cleared in the destructor.
 */
#include "item/species/LargeCoralWhite.h"

#include "engine/draw/Sprite.h"

LargeCoralWhite::LargeCoralWhite() {
    _itemType = 27;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("large_coral_white.png"));
}

LargeCoralWhite::~LargeCoralWhite() {
    setSprite(nullptr);
}

void LargeCoralWhite::startItemAnimation() {}
