/*
 * Builds item type 220 from the kuma_lovecup.png frame and leaves it unchanged when asked to
 * animate.
 */
#include "item/species/Va2019Rinpoko.h"

#include "engine/draw/Sprite.h"

Va2019Rinpoko::Va2019Rinpoko() {
    _itemType = 220;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_lovecup.png"));
}

Va2019Rinpoko::~Va2019Rinpoko() {
    setSprite(nullptr);
}

void Va2019Rinpoko::startItemAnimation() {}
