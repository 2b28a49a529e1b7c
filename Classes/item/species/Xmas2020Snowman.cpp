/*
 * Builds item type 284 from the single frame snowman20.png; its empty startItemAnimation starts no
 * frame loop.
 */
#include "item/species/Xmas2020Snowman.h"

#include "engine/draw/Sprite.h"

Xmas2020Snowman::Xmas2020Snowman() {
    _itemType = 284;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowman20.png"));
}

Xmas2020Snowman::~Xmas2020Snowman() {
    setSprite(nullptr);
}

void Xmas2020Snowman::startItemAnimation() {}
