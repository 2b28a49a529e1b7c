/*
 * Defines item type 198 with a single lighthouse frame; its animation hook does nothing when
 * called.
 */
#include "item/species/Lighthouse.h"

#include "engine/draw/Sprite.h"

Lighthouse::Lighthouse() {
    _itemType = 198;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("lighthouse.png"));
}

Lighthouse::~Lighthouse() {
    setSprite(nullptr);
}

void Lighthouse::startItemAnimation() {}
