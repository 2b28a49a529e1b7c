/*
 * Builds item type 86 from the still frame watermelon.png, which the destructor drops by setting
 * null.
 */
#include "item/species/WaterMelon.h"

#include "engine/draw/Sprite.h"

WaterMelon::WaterMelon() {
    _itemType = 86;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("watermelon.png"));
}

WaterMelon::~WaterMelon() {
    setSprite(nullptr);
}

void WaterMelon::startItemAnimation() {}
