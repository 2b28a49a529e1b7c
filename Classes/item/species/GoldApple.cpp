/*
 * Sets up item type 162 on the one still frame xmas_apple.png and clears it when destroyed.
 */
#include "item/species/GoldApple.h"

#include "engine/draw/Sprite.h"

GoldApple::GoldApple() {
    _itemType = 162;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmas_apple.png"));
}

GoldApple::~GoldApple() {
    setSprite(nullptr);
}

void GoldApple::startItemAnimation() {}
