/*
 * Builds item type 279 on the still frame h_cookies.png and clears the sprite on destruction.
 */
#include "item/species/Ha2020Cookie.h"

#include "engine/draw/Sprite.h"

Ha2020Cookie::Ha2020Cookie() {
    _itemType = 279;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_cookies.png"));
}

Ha2020Cookie::~Ha2020Cookie() {
    setSprite(nullptr);
}

void Ha2020Cookie::startItemAnimation() {}
