/*
 * Gives item type 166 the still frame paracanthurus_hepatus_fig.png, with an animation hook that
 * does nothing when called.
 */
#include "item/species/FigureNanyouHagi.h"

#include "engine/draw/Sprite.h"

FigureNanyouHagi::FigureNanyouHagi() {
    _itemType = 166;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("paracanthurus_hepatus_fig.png"));
}

FigureNanyouHagi::~FigureNanyouHagi() {
    setSprite(nullptr);
}

void FigureNanyouHagi::startItemAnimation() {}
