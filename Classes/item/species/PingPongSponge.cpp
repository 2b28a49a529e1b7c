/*
 * Defines item type 154, whose art is the frame pt_sponge.png; its animation hook starts nothing.
 */
#include "item/species/PingPongSponge.h"

#include "engine/draw/Sprite.h"

PingPongSponge::PingPongSponge() {
    _itemType = 154;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("pt_sponge.png"));
}

PingPongSponge::~PingPongSponge() {
    setSprite(nullptr);
}

void PingPongSponge::startItemAnimation() {}
