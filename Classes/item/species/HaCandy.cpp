/*
 * Builds item type 202 on the still frame h_candy.png, with an empty animation hook.
 */
#include "item/species/HaCandy.h"

#include "engine/draw/Sprite.h"

HaCandy::HaCandy() {
    _itemType = 202;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_candy.png"));
}

HaCandy::~HaCandy() {
    setSprite(nullptr);
}

void HaCandy::startItemAnimation() {}
