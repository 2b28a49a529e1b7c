/*
 * Builds item type 189, drawn from t_drink.png, as a still sprite that a call to
 * startItemAnimation doesn't alter.
 */
#include "item/species/TropicalJuice.h"

#include "engine/draw/Sprite.h"

TropicalJuice::TropicalJuice() {
    _itemType = 189;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("t_drink.png"));
}

TropicalJuice::~TropicalJuice() {
    setSprite(nullptr);
}

void TropicalJuice::startItemAnimation() {}
