/*
 * Builds item type 310 from the single frame snowman21.png; its empty startItemAnimation starts no
 * frame loop.
 */
#include "item/species/Xmas2021Snowman.h"

#include "engine/draw/Sprite.h"

Xmas2021Snowman::Xmas2021Snowman() {
    _itemType = 310;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman21.png"));
}

Xmas2021Snowman::~Xmas2021Snowman() {
    setSprite(nullptr);
}

void Xmas2021Snowman::startItemAnimation() {}
