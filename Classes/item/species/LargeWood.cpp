/*
 * Defines item type 35, shown with the driftwood.png frame and given no frame animation here.
 */
#include "item/species/LargeWood.h"

#include "engine/draw/Sprite.h"

LargeWood::LargeWood() {
    _itemType = 35;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("driftwood.png"));
}

LargeWood::~LargeWood() {
    setSprite(nullptr);
}

void LargeWood::startItemAnimation() {}
