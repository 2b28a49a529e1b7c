/*
 * Defines item type 289, whose art is p_helferi.png; its animation hook is empty.
 */
#include "item/species/Pogo.h"

#include "engine/draw/Sprite.h"

Pogo::Pogo() {
    _itemType = 289;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_helferi.png"));
}

Pogo::~Pogo() {
    setSprite(nullptr);
}

void Pogo::startItemAnimation() {}
