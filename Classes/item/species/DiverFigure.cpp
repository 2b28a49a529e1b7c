/*
 * Gives item type 182 a single picture, diver_f.png, that startItemAnimation leaves as it is.
 */
#include "item/species/DiverFigure.h"

#include "engine/draw/Sprite.h"

DiverFigure::DiverFigure() {
    _itemType = 182;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("diver_f.png"));
}

DiverFigure::~DiverFigure() {
    setSprite(nullptr);
}

void DiverFigure::startItemAnimation() {}
