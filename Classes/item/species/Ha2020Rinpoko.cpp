/*
 * Sets up item type 282 on the still frame kuma_mummy.png, assigned at construction and cleared by
 * the destructor.
 */
#include "item/species/Ha2020Rinpoko.h"

#include "engine/draw/Sprite.h"

Ha2020Rinpoko::Ha2020Rinpoko() {
    _itemType = 282;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_mummy.png"));
}

Ha2020Rinpoko::~Ha2020Rinpoko() {
    setSprite(nullptr);
}

void Ha2020Rinpoko::startItemAnimation() {}
