/*
 * Gives item type 184 the still frame anchor.png, with no animation to start.
 */
#include "item/species/Ikari.h"

#include "engine/draw/Sprite.h"

Ikari::Ikari() {
    _itemType = 184;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("anchor.png"));
}

Ikari::~Ikari() {
    setSprite(nullptr);
}

void Ikari::startItemAnimation() {}
