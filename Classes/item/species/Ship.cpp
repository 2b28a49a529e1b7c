/*
 * Builds item type 77 from a single picture and gives it no animation.
 */
#include "item/species/Ship.h"

#include "engine/draw/Sprite.h"

Ship::Ship() {
    _itemType = 77;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("ship.png"));
}

Ship::~Ship() {
    setSprite(nullptr);
}

void Ship::startItemAnimation() {}
