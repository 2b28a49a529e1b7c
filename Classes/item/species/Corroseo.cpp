/*
 * Sets up item type 243 as a still picture, colosseum.png, with no animation to start.
 */
#include "item/species/Corroseo.h"

#include "engine/draw/Sprite.h"

Corroseo::Corroseo() {
    _itemType = 243;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("colosseum.png"));
}

Corroseo::~Corroseo() {
    setSprite(nullptr);
}

void Corroseo::startItemAnimation() {}
