/*
 * Builds item type 165 from the single frame kuma_gift.png; its empty startItemAnimation starts no
 * frame loop.
 */
#include "item/species/XmasRinpoko2017.h"

#include "engine/draw/Sprite.h"

XmasRinpoko2017::XmasRinpoko2017() {
    _itemType = 165;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_gift.png"));
}

XmasRinpoko2017::~XmasRinpoko2017() {
    setSprite(nullptr);
}

void XmasRinpoko2017::startItemAnimation() {}
