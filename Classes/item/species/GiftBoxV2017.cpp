/*
 * Builds item type 131 like GiftBoxV, with its own type number and the still frame
 * giftbox_v_17.png.
 */
#include "item/species/GiftBoxV2017.h"

#include "engine/draw/Sprite.h"

GiftBoxV2017::GiftBoxV2017() {
    _itemType = 131;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbox_v_17.png"));
}

GiftBoxV2017::~GiftBoxV2017() {
    setSprite(nullptr);
}

void GiftBoxV2017::startItemAnimation() {}
