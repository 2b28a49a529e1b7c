/*
 * Builds item type 55, whose picture is block.png, with nothing to animate.
 */
#include "item/species/Tetrapod.h"

#include "engine/draw/Sprite.h"

Tetrapod::Tetrapod() {
    _itemType = 55;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("block.png"));
}

Tetrapod::~Tetrapod() {
    setSprite(nullptr);
}

void Tetrapod::startItemAnimation() {}
