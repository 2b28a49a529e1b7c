/*
 * Defines item type 46 with a single frame; calling its animation hook changes nothing.
 */
#include "item/species/Marimo.h"

#include "engine/draw/Sprite.h"

Marimo::Marimo() {
    _itemType = 46;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("marimo.png"));
}

Marimo::~Marimo() {
    setSprite(nullptr);
}

void Marimo::startItemAnimation() {}
