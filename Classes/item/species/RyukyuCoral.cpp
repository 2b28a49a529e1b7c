/*
 * Defines item type 266, whose art is the frame echinopora_l.png; its animation hook does nothing.
 */
#include "item/species/RyukyuCoral.h"

#include "engine/draw/Sprite.h"

RyukyuCoral::RyukyuCoral() {
    _itemType = 266;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("echinopora_l.png"));
}

RyukyuCoral::~RyukyuCoral() {
    setSprite(nullptr);
}

void RyukyuCoral::startItemAnimation() {}
