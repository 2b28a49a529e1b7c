/*
 * Builds item type 311 from the single frame kuma_angel.png, and its startItemAnimation leaves
 * that picture as it is.
 */
#include "item/species/Xmas2021Rinpoko.h"

#include "engine/draw/Sprite.h"

Xmas2021Rinpoko::Xmas2021Rinpoko() {
    _itemType = 311;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_angel.png"));
}

Xmas2021Rinpoko::~Xmas2021Rinpoko() {
    setSprite(nullptr);
}

void Xmas2021Rinpoko::startItemAnimation() {}
