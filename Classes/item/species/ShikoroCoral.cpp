/*
 * Sets up item type 180 with one still picture; its startItemAnimation is empty, so no frames
 * cycle.
 */
#include "item/species/ShikoroCoral.h"

#include "engine/draw/Sprite.h"

ShikoroCoral::ShikoroCoral() {
    _itemType = 180;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_decussata.png"));
}

ShikoroCoral::~ShikoroCoral() {
    setSprite(nullptr);
}

void ShikoroCoral::startItemAnimation() {}
