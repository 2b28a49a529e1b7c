/*
 * Defines item type 188 with a single sand castle frame; its animation hook does nothing.
 */
#include "item/species/SandCastle.h"

#include "engine/draw/Sprite.h"

SandCastle::SandCastle() {
    _itemType = 188;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sandcastle.png"));
}

SandCastle::~SandCastle() {
    setSprite(nullptr);
}

void SandCastle::startItemAnimation() {}
