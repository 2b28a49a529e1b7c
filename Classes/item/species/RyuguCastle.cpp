/*
 * Defines item type 239, whose art is the frame j_d_palace.png; its animation hook does nothing.
 */
#include "item/species/RyuguCastle.h"

#include "engine/draw/Sprite.h"

RyuguCastle::RyuguCastle() {
    _itemType = 239;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("j_d_palace.png"));
}

RyuguCastle::~RyuguCastle() {
    setSprite(nullptr);
}

void RyuguCastle::startItemAnimation() {}
