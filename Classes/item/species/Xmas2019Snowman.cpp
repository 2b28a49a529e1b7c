/*
 * Builds item type 250 from the single frame snowman19.png, and its startItemAnimation leaves that
 * picture as it is.
 */
#include "item/species/Xmas2019Snowman.h"

#include "engine/draw/Sprite.h"

Xmas2019Snowman::Xmas2019Snowman() {
    _itemType = 250;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman19.png"));
}

Xmas2019Snowman::~Xmas2019Snowman() {
    setSprite(nullptr);
}

void Xmas2019Snowman::startItemAnimation() {}
