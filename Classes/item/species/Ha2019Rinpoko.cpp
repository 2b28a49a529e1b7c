/*
 * Builds item type 248 on the still frame kuma_frankenstein.png, with no frame list and no
 * animation to start.
 */
#include "item/species/Ha2019Rinpoko.h"

#include "engine/draw/Sprite.h"

Ha2019Rinpoko::Ha2019Rinpoko() {
    _itemType = 248;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_frankenstein.png"));
}

Ha2019Rinpoko::~Ha2019Rinpoko() {
    setSprite(nullptr);
}

void Ha2019Rinpoko::startItemAnimation() {}
