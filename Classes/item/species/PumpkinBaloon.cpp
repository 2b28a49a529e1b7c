/*
 * Defines item type 156; its frame is spelled p_balloon.png, unlike the class, and its animation
 * hook is empty.
 */
#include "item/species/PumpkinBaloon.h"

#include "engine/draw/Sprite.h"

PumpkinBaloon::PumpkinBaloon() {
    _itemType = 156;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_balloon.png"));
}

PumpkinBaloon::~PumpkinBaloon() {
    setSprite(nullptr);
}

void PumpkinBaloon::startItemAnimation() {}
