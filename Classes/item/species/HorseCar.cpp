/*
 * Sets up item type 79 as a still picture, carriage.png, with an empty animation hook.
 */
#include "item/species/HorseCar.h"

#include "engine/draw/Sprite.h"

HorseCar::HorseCar() {
    _itemType = 79;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("carriage.png"));
}

HorseCar::~HorseCar() {
    setSprite(nullptr);
}

void HorseCar::startItemAnimation() {}
