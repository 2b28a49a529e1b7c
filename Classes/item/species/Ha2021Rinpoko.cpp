/*
 * Gives item type 308 the still frame kuma_pumpkin.png and detaches it when the item is destroyed.
 */
#include "item/species/Ha2021Rinpoko.h"

#include "engine/draw/Sprite.h"

Ha2021Rinpoko::Ha2021Rinpoko() {
    _itemType = 308;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_pumpkin.png"));
}

Ha2021Rinpoko::~Ha2021Rinpoko() {
    setSprite(nullptr);
}

void Ha2021Rinpoko::startItemAnimation() {}
