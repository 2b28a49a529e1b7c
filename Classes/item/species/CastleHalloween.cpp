/*
 * Gives item type 159 the still frame castle_s.png, and detaches that sprite again when the item
 * is destroyed.
 */
#include "item/species/CastleHalloween.h"

#include "engine/draw/Sprite.h"

CastleHalloween::CastleHalloween() {
    _itemType = 159;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("castle_s.png"));
}

CastleHalloween::~CastleHalloween() {
    setSprite(nullptr);
}

void CastleHalloween::startItemAnimation() {}
