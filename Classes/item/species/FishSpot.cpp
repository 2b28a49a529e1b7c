/*
 * Builds item type 231 on one still frame, a_reef.png, and starts no animation.
 */
#include "item/species/FishSpot.h"

#include "engine/draw/Sprite.h"

FishSpot::FishSpot() {
    _itemType = 231;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("a_reef.png"));
}

FishSpot::~FishSpot() {
    setSprite(nullptr);
}

void FishSpot::startItemAnimation() {}
