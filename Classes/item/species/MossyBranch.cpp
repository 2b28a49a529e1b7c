/*
 * Defines item type 48 with a single mossy branch frame; its animation hook does nothing.
 */
#include "item/species/MossyBranch.h"

#include "engine/draw/Sprite.h"

MossyBranch::MossyBranch() {
    _itemType = 48;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mossy_branch.png"));
}

MossyBranch::~MossyBranch() {
    setSprite(nullptr);
}

void MossyBranch::startItemAnimation() {}
