/*
 * Builds item type 294 from the kuma_chocolate.png frame and treats a request to animate as a
 * no-op.
 */
#include "item/species/Va2021Rinpoko.h"

#include "engine/draw/Sprite.h"

Va2021Rinpoko::Va2021Rinpoko() {
    _itemType = 294;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_chocolate.png"));
}

Va2021Rinpoko::~Va2021Rinpoko() {
    setSprite(nullptr);
}

void Va2021Rinpoko::startItemAnimation() {}
