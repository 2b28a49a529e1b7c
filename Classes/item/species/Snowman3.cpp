/*
 * Builds item type 120, whose picture is snowman16.png, and runs no animation on it.
 */
#include "item/species/Snowman3.h"

#include "engine/draw/Sprite.h"

Snowman3::Snowman3() {
    _itemType = 120;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman16.png"));
}

Snowman3::~Snowman3() {
    setSprite(nullptr);
}

void Snowman3::startItemAnimation() {}
