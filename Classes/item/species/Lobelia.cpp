/*
 * Defines item type 135 with one still frame; its animation hook has no effect.
 */
#include "item/species/Lobelia.h"

#include "engine/draw/Sprite.h"

Lobelia::Lobelia() {
    _itemType = 135;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("lobelia.png"));
}

Lobelia::~Lobelia() {
    setSprite(nullptr);
}

void Lobelia::startItemAnimation() {}
