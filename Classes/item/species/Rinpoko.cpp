/*
 * Defines item type 69 with one still frame; its animation hook does nothing.
 */
#include "item/species/Rinpoko.h"

#include "engine/draw/Sprite.h"

Rinpoko::Rinpoko() {
    _itemType = 69;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("rinpoko.png"));
}

Rinpoko::~Rinpoko() {
    setSprite(nullptr);
}

void Rinpoko::startItemAnimation() {}
