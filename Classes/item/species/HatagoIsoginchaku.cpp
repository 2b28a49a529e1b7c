/*
 * Gives item type 224 the still frame g_c_anemone.png; it has no frame loop, so startItemAnimation
 * does nothing.
 */
#include "item/species/HatagoIsoginchaku.h"

#include "engine/draw/Sprite.h"

HatagoIsoginchaku::HatagoIsoginchaku() {
    _itemType = 224;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("g_c_anemone.png"));
}

HatagoIsoginchaku::~HatagoIsoginchaku() {
    setSprite(nullptr);
}

void HatagoIsoginchaku::startItemAnimation() {}
