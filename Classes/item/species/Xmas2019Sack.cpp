/*
 * Builds item type 251 from the single frame s_c_gift_bag.png; its empty startItemAnimation starts
 * no frame loop.
 */
#include "item/species/Xmas2019Sack.h"

#include "engine/draw/Sprite.h"

Xmas2019Sack::Xmas2019Sack() {
    _itemType = 251;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_c_gift_bag.png"));
}

Xmas2019Sack::~Xmas2019Sack() {
    setSprite(nullptr);
}

void Xmas2019Sack::startItemAnimation() {}
