/*
 * Defines item type 277, whose art is stored as a_coral.png; its animation hook does nothing.
 */
#include "item/species/NagarehanaCoral.h"

#include "engine/draw/Sprite.h"

NagarehanaCoral::NagarehanaCoral() {
    _itemType = 277;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("a_coral.png"));
}

NagarehanaCoral::~NagarehanaCoral() {
    setSprite(nullptr);
}

void NagarehanaCoral::startItemAnimation() {}
