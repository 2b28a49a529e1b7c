/*
 * Builds item type 67 as a still picture, since its startItemAnimation does nothing.
 */
#include "item/species/Snowman1.h"

#include "engine/draw/Sprite.h"

Snowman1::Snowman1() {
    _itemType = 67;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman1.png"));
}

Snowman1::~Snowman1() {
    setSprite(nullptr);
}

void Snowman1::startItemAnimation() {}
