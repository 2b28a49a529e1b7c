/*
 * Defines item type 9 with one still frame and an empty animation hook.
 */
#include "item/species/Pot.h"

#include "engine/draw/Sprite.h"

Pot::Pot() {
    _itemType = 9;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("pot.png"));
}

Pot::~Pot() {
    setSprite(nullptr);
}

void Pot::startItemAnimation() {}
