/*
 * Builds item type 253 from the single frame kuma_c_stocking.png, which the destructor lets go by
 * setting a null sprite.
 */
#include "item/species/Xmas2019Rinpoko.h"

#include "engine/draw/Sprite.h"

Xmas2019Rinpoko::Xmas2019Rinpoko() {
    _itemType = 253;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_c_stocking.png"));
}

Xmas2019Rinpoko::~Xmas2019Rinpoko() {
    setSprite(nullptr);
}

void Xmas2019Rinpoko::startItemAnimation() {}
