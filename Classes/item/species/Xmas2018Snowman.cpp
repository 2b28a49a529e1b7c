/*
 * Builds item type 207 from the single frame snowman18.png, and its startItemAnimation leaves that
 * picture as it is.
 */
#include "item/species/Xmas2018Snowman.h"

#include "engine/draw/Sprite.h"

Xmas2018Snowman::Xmas2018Snowman() {
    _itemType = 207;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman18.png"));
}

Xmas2018Snowman::~Xmas2018Snowman() {
    setSprite(nullptr);
}

void Xmas2018Snowman::startItemAnimation() {}
