/*
 * Creates the sprite for item type 164 and drops it again on destruction, without animating it.
 */
#include "item/species/SnowMat.h"

#include "engine/draw/Sprite.h"

SnowMat::SnowMat() {
    _itemType = 164;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("snowmat.png"));
}

SnowMat::~SnowMat() {
    setSprite(nullptr);
}

void SnowMat::startItemAnimation() {}
