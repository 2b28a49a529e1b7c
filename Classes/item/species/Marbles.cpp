/*
 * Defines item type 47, drawn from the frame marble.png, with an empty animation hook.
 */
#include "item/species/Marbles.h"

#include "engine/draw/Sprite.h"

Marbles::Marbles() {
    _itemType = 47;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("marble.png"));
}

Marbles::~Marbles() {
    setSprite(nullptr);
}

void Marbles::startItemAnimation() {}
