/*
 * Gives item type 229 the still frame halycoryne_w.png and clears it when the item is destroyed.
 */
#include "item/species/Isosugina.h"

#include "engine/draw/Sprite.h"

Isosugina::Isosugina() {
    _itemType = 229;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("halycoryne_w.png"));
}

Isosugina::~Isosugina() {
    setSprite(nullptr);
}

void Isosugina::startItemAnimation() {}
