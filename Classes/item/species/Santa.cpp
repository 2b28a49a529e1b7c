/*
 * Defines item type 66 with one still frame and an empty animation hook.
 */
#include "item/species/Santa.h"

#include "engine/draw/Sprite.h"

Santa::Santa() {
    _itemType = 66;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("santa.png"));
}

Santa::~Santa() {
    setSprite(nullptr);
}

void Santa::startItemAnimation() {}
