/*
 * Sets up item type 111 with one picture, blyxa.png, and starts no animation.
 */
#include "item/species/Blyxa.h"

#include "engine/draw/Sprite.h"

Blyxa::Blyxa() {
    _itemType = 111;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("blyxa.png"));
}

Blyxa::~Blyxa() {
    setSprite(nullptr);
}

void Blyxa::startItemAnimation() {}
