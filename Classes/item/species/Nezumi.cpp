/*
 * Defines item type 254, whose art is mouse_f.png; its animation hook does nothing.
 */
#include "item/species/Nezumi.h"

#include "engine/draw/Sprite.h"

Nezumi::Nezumi() {
    _itemType = 254;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mouse_f.png"));
}

Nezumi::~Nezumi() {
    setSprite(nullptr);
}

void Nezumi::startItemAnimation() {}
