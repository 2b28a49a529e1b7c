/*
 * Builds item type 56 from the seaurchin.png frame, without any animation.
 */
#include "item/species/Uni.h"

#include "engine/draw/Sprite.h"

Uni::Uni() {
    _itemType = 56;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("seaurchin.png"));
}

Uni::~Uni() {
    setSprite(nullptr);
}

void Uni::startItemAnimation() {}
