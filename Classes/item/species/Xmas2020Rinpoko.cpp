/*
 * Builds item type 287 from the single frame kuma_c_wreath.png, and its startItemAnimation leaves
 * that picture as it is.
 */
#include "item/species/Xmas2020Rinpoko.h"

#include "engine/draw/Sprite.h"

Xmas2020Rinpoko::Xmas2020Rinpoko() {
    _itemType = 287;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_c_wreath.png"));
}

Xmas2020Rinpoko::~Xmas2020Rinpoko() {
    setSprite(nullptr);
}

void Xmas2020Rinpoko::startItemAnimation() {}
