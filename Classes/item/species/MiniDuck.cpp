/*
 * Defines item type 136 with one still frame; its animation hook starts nothing.
 */
#include "item/species/MiniDuck.h"

#include "engine/draw/Sprite.h"

MiniDuck::MiniDuck() {
    _itemType = 136;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("miniduck.png"));
}

MiniDuck::~MiniDuck() {
    setSprite(nullptr);
}

void MiniDuck::startItemAnimation() {}
