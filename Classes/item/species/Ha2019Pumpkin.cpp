/*
 * Builds item type 244 on the still frame p_scarecrow.png; a call to startItemAnimation leaves it
 * as it is.
 */
#include "item/species/Ha2019Pumpkin.h"

#include "engine/draw/Sprite.h"

Ha2019Pumpkin::Ha2019Pumpkin() {
    _itemType = 244;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_scarecrow.png"));
}

Ha2019Pumpkin::~Ha2019Pumpkin() {
    setSprite(nullptr);
}

void Ha2019Pumpkin::startItemAnimation() {}
