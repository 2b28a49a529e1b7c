/*
 * Sets up item type 28 on the still frame large_coral_red.png, with an empty hook in place of
 * animation.
 */
#include "item/species/LargeCoralRed.h"

#include "engine/draw/Sprite.h"

LargeCoralRed::LargeCoralRed() {
    _itemType = 28;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("large_coral_red.png"));
}

LargeCoralRed::~LargeCoralRed() {
    setSprite(nullptr);
}

void LargeCoralRed::startItemAnimation() {}
