/*
 * Defines item type 25 with one still frame and an empty animation hook.
 */
#include "item/species/Moai.h"

#include "engine/draw/Sprite.h"

Moai::Moai() {
    _itemType = 25;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("moai.png"));
}

Moai::~Moai() {
    setSprite(nullptr);
}

void Moai::startItemAnimation() {}
