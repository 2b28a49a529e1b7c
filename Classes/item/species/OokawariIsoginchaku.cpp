/*
 * Defines item type 152, drawn from the frame sea_anemone_y2.png; its animation hook is empty,
 * unlike type 199's.
 */
#include "item/species/OokawariIsoginchaku.h"

#include "engine/draw/Sprite.h"

OokawariIsoginchaku::OokawariIsoginchaku() {
    _itemType = 152;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sea_anemone_y2.png"));
}

OokawariIsoginchaku::~OokawariIsoginchaku() {
    setSprite(nullptr);
}

void OokawariIsoginchaku::startItemAnimation() {}
