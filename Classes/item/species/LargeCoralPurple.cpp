/*
 * Sets up item type 29 on the still frame large_coral_purple.png; only type and frame differ from
 * the other LargeCoral classes.
 */
#include "item/species/LargeCoralPurple.h"

#include "engine/draw/Sprite.h"

LargeCoralPurple::LargeCoralPurple() {
    _itemType = 29;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("large_coral_purple.png"));
}

LargeCoralPurple::~LargeCoralPurple() {
    setSprite(nullptr);
}

void LargeCoralPurple::startItemAnimation() {}
