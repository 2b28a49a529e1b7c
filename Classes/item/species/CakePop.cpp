/*
 * Sets up item type 73 as a still picture, cakepop.png, with an empty animation hook.
 */
#include "item/species/CakePop.h"

#include "engine/draw/Sprite.h"

CakePop::CakePop() {
    _itemType = 73;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("cakepop.png"));
}

CakePop::~CakePop() {
    setSprite(nullptr);
}

void CakePop::startItemAnimation() {}
