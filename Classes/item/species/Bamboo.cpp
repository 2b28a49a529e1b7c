/*
 * Sets up item type 57 with one picture, bamboo.png, and starts no animation for it.
 */
#include "item/species/Bamboo.h"

#include "engine/draw/Sprite.h"

Bamboo::Bamboo() {
    _itemType = 57;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bamboo.png"));
}

Bamboo::~Bamboo() {
    setSprite(nullptr);
}

void Bamboo::startItemAnimation() {}
