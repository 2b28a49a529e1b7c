/*
 * Defines item type 53, drawn from the frame red_seastar.png, with an animation hook that does
 * nothing.
 */
#include "item/species/RedSeaStar.h"

#include "engine/draw/Sprite.h"

RedSeaStar::RedSeaStar() {
    _itemType = 53;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("red_seastar.png"));
}

RedSeaStar::~RedSeaStar() {
    setSprite(nullptr);
}

void RedSeaStar::startItemAnimation() {}
