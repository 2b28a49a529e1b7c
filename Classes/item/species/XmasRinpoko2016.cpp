/*
 * Builds item type 123 from the single frame kuma_santa.png, and its startItemAnimation leaves
 * that picture as it is.
 */
#include "item/species/XmasRinpoko2016.h"

#include "engine/draw/Sprite.h"

XmasRinpoko2016::XmasRinpoko2016() {
    _itemType = 123;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("kuma_santa.png"));
}

XmasRinpoko2016::~XmasRinpoko2016() {
    setSprite(nullptr);
}

void XmasRinpoko2016::startItemAnimation() {}
