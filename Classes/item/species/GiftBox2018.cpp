/*
 * Gives item type 172 the still frame giftbox_v_18.png; its startItemAnimation has no effect.
 */
#include "item/species/GiftBox2018.h"

#include "engine/draw/Sprite.h"

GiftBox2018::GiftBox2018() {
    _itemType = 172;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbox_v_18.png"));
}

GiftBox2018::~GiftBox2018() {
    setSprite(nullptr);
}

void GiftBox2018::startItemAnimation() {}
