/*
 * Builds item type 121 from the single frame xmashouse.png; the empty startItemAnimation gives it
 * no motion.
 */
#include "item/species/XmasHouse.h"

#include "engine/draw/Sprite.h"

XmasHouse::XmasHouse() {
    _itemType = 121;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("xmashouse.png"));
}

XmasHouse::~XmasHouse() {
    setSprite(nullptr);
}

void XmasHouse::startItemAnimation() {}
