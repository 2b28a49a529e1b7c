/*
 * Gives item type 80 one still frame, castle.png, which the empty animation hook leaves alone.
 */
#include "item/species/Castle.h"

#include "engine/draw/Sprite.h"

Castle::Castle() {
    _itemType = 80;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("castle.png"));
}

Castle::~Castle() {
    setSprite(nullptr);
}

void Castle::startItemAnimation() {}
