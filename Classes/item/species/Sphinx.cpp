/*
 * Builds item type 200 with one sprite, held until the destructor clears it, and no animation.
 */
#include "item/species/Sphinx.h"

#include "engine/draw/Sprite.h"

Sphinx::Sphinx() {
    _itemType = 200;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sphinx.png"));
}

Sphinx::~Sphinx() {
    setSprite(nullptr);
}

void Sphinx::startItemAnimation() {}
