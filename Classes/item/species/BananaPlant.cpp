/*
 * Sets up item type 213 with one picture, b_plant.png, and leaves its animation step empty.
 */
#include "item/species/BananaPlant.h"

#include "engine/draw/Sprite.h"

BananaPlant::BananaPlant() {
    _itemType = 213;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("b_plant.png"));
}

BananaPlant::~BananaPlant() {
    setSprite(nullptr);
}

void BananaPlant::startItemAnimation() {}
