/*
 * Gives item type 146 the still frame hibiscus.png and leaves its animation hook empty.
 */
#include "item/species/HiBiscus.h"

#include "engine/draw/Sprite.h"

HiBiscus::HiBiscus() {
    _itemType = 146;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("hibiscus.png"));
}

HiBiscus::~HiBiscus() {
    setSprite(nullptr);
}

void HiBiscus::startItemAnimation() {}
