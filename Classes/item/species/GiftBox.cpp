/*
 * Gives item type 65 the still frame giftbox.png and clears it on destruction.
 */
#include "item/species/GiftBox.h"

#include "engine/draw/Sprite.h"

GiftBox::GiftBox() {
    _itemType = 65;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("giftbox.png"));
}

GiftBox::~GiftBox() {
    setSprite(nullptr);
}

void GiftBox::startItemAnimation() {}
