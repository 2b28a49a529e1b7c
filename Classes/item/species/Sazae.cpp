/*
 * Defines item type 288, whose art is h_turban.png; its animation hook does nothing.
 */
#include "item/species/Sazae.h"

#include "engine/draw/Sprite.h"

Sazae::Sazae() {
    _itemType = 288;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_turban.png"));
}

Sazae::~Sazae() {
    setSprite(nullptr);
}

void Sazae::startItemAnimation() {}
