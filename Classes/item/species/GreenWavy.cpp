/*
 * Gives item type 265 the still frame bucephalandra_g_w.png; starting its animation does nothing.
 */
#include "item/species/GreenWavy.h"

#include "engine/draw/Sprite.h"

GreenWavy::GreenWavy() {
    _itemType = 265;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bucephalandra_g_w.png"));
}

GreenWavy::~GreenWavy() {
    setSprite(nullptr);
}

void GreenWavy::startItemAnimation() {}
