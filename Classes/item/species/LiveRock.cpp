/*
 * Defines item type 194, drawn from live_rock_a.png alone, with an empty animation hook.
 */
#include "item/species/LiveRock.h"

#include "engine/draw/Sprite.h"

LiveRock::LiveRock() {
    _itemType = 194;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("live_rock_a.png"));
}

LiveRock::~LiveRock() {
    setSprite(nullptr);
}

void LiveRock::startItemAnimation() {}
