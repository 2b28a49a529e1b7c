/*
 * Sets up item type 155 on the one frame crystal.png and clears it on destruction.
 */
#include "item/species/Crystal.h"

#include "engine/draw/Sprite.h"

Crystal::Crystal() {
    _itemType = 155;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("crystal.png"));
}

Crystal::~Crystal() {
    setSprite(nullptr);
}

void Crystal::startItemAnimation() {}
