/*
 * Gives item type 71 the still frame giftbox_v.png, with no animation to start.
 */
#include "item/species/GiftBoxV.h"

#include "engine/draw/Sprite.h"

GiftBoxV::GiftBoxV() {
    _itemType = 71;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbox_v.png"));
}

GiftBoxV::~GiftBoxV() {
    setSprite(nullptr);
}

void GiftBoxV::startItemAnimation() {}
