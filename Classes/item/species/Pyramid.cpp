/*
 * Defines item type 215 with one still frame; its animation hook does nothing.
 */
#include "item/species/Pyramid.h"

#include "engine/draw/Sprite.h"

Pyramid::Pyramid() {
    _itemType = 215;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("pyramid.png"));
}

Pyramid::~Pyramid() {
    setSprite(nullptr);
}

void Pyramid::startItemAnimation() {}
