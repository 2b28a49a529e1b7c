/*
 * Builds item type 216, drawn from a_chocolates.png, with one sprite that no code here moves or
 * swaps.
 */
#include "item/species/Va2019Chocolate.h"

#include "engine/draw/Sprite.h"

Va2019Chocolate::Va2019Chocolate() {
    _itemType = 216;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("a_chocolates.png"));
}

Va2019Chocolate::~Va2019Chocolate() {
    setSprite(nullptr);
}

void Va2019Chocolate::startItemAnimation() {}
