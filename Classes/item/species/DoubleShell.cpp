/*
 * Builds item type 60 on the still frame bivalve.png, which the destructor detaches from the item.
 */
#include "item/species/DoubleShell.h"

#include "engine/draw/Sprite.h"

DoubleShell::DoubleShell() {
    _itemType = 60;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bivalve.png"));
}

DoubleShell::~DoubleShell() {
    setSprite(nullptr);
}

void DoubleShell::startItemAnimation() {}
