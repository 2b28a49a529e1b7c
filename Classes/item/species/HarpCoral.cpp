/*
 * Gives item type 240 the still frame r_whip_coral.png, cleared again on destruction.
 */
#include "item/species/HarpCoral.h"

#include "engine/draw/Sprite.h"

HarpCoral::HarpCoral() {
    _itemType = 240;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("r_whip_coral.png"));
}

HarpCoral::~HarpCoral() {
    setSprite(nullptr);
}

void HarpCoral::startItemAnimation() {}
