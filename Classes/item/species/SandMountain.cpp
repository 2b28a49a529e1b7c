/*
 * Defines item type 126, drawn from the single frame sandmountain.png, with an animation hook that
 * starts nothing.
 */
#include "item/species/SandMountain.h"

#include "engine/draw/Sprite.h"

SandMountain::SandMountain() {
    _itemType = 126;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sandmountain.png"));
}

SandMountain::~SandMountain() {
    setSprite(nullptr);
}

void SandMountain::startItemAnimation() {}
