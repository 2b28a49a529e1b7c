/*
 * Gives item type 204 a single still frame, b_cat.png, with no animation behind it.
 */
#include "item/species/HaBlackCat.h"

#include "engine/draw/Sprite.h"

HaBlackCat::HaBlackCat() {
    _itemType = 204;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("b_cat.png"));
}

HaBlackCat::~HaBlackCat() {
    setSprite(nullptr);
}

void HaBlackCat::startItemAnimation() {}
