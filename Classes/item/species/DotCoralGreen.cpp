/*
 * Builds item type 141 like DotCoral, differing only in its type number and its frame,
 * bubblecoral_g.png.
 */
#include "item/species/DotCoralGreen.h"

#include "engine/draw/Sprite.h"

DotCoralGreen::DotCoralGreen() {
    _itemType = 141;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bubblecoral_g.png"));
}

DotCoralGreen::~DotCoralGreen() {
    setSprite(nullptr);
}

void DotCoralGreen::startItemAnimation() {}
