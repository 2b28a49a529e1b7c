/*
 * Builds item type 68 as a still picture, differing from Snowman1 in type number and frame.
 */
#include "item/species/Snowman2.h"

#include "engine/draw/Sprite.h"

Snowman2::Snowman2() {
    _itemType = 68;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman2.png"));
}

Snowman2::~Snowman2() {
    setSprite(nullptr);
}

void Snowman2::startItemAnimation() {}
