/*
 * Sets up item type 211 with one picture, blue_seastar.png, and starts no animation for it.
 */
#include "item/species/BlueSeaStar.h"

#include "engine/draw/Sprite.h"

BlueSeaStar::BlueSeaStar() {
    _itemType = 211;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("blue_seastar.png"));
}

BlueSeaStar::~BlueSeaStar() {
    setSprite(nullptr);
}

void BlueSeaStar::startItemAnimation() {}
