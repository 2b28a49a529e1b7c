/*
 * Defines item type 63, whose art is the frame blue_pot_coral.png; no animation is started for it.
 */
#include "item/species/MameIsoginchaku.h"

#include "engine/draw/Sprite.h"

MameIsoginchaku::MameIsoginchaku() {
    _itemType = 63;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("blue_pot_coral.png"));
}

MameIsoginchaku::~MameIsoginchaku() {
    setSprite(nullptr);
}

void MameIsoginchaku::startItemAnimation() {}
