/*
 * Defines item type 122, separate from type 66 and drawn from santa16.png, without frame
 * animation.
 */
#include "item/species/Santa2016.h"

#include "engine/draw/Sprite.h"

Santa2016::Santa2016() {
    _itemType = 122;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("santa16.png"));
}

Santa2016::~Santa2016() {
    setSprite(nullptr);
}

void Santa2016::startItemAnimation() {}
