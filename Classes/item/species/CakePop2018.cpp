/*
 * Sets up item type 170 on the single frame cakepops18.png; starting its animation does nothing.
 */
#include "item/species/CakePop2018.h"

#include "engine/draw/Sprite.h"

CakePop2018::CakePop2018() {
    _itemType = 170;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("cakepops18.png"));
}

CakePop2018::~CakePop2018() {
    setSprite(nullptr);
}

void CakePop2018::startItemAnimation() {}
