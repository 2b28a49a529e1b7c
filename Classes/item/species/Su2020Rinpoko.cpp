/*
 * Builds item type 273 from the kuma_suikawari.png frame and keeps it still, as startItemAnimation
 * is empty.
 */
#include "item/species/Su2020Rinpoko.h"

#include "engine/draw/Sprite.h"

Su2020Rinpoko::Su2020Rinpoko() {
    _itemType = 273;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_suikawari.png"));
}

Su2020Rinpoko::~Su2020Rinpoko() {
    setSprite(nullptr);
}

void Su2020Rinpoko::startItemAnimation() {}
