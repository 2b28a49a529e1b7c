/*
 * Sets up item type 167 on the still frame golden_butterflyfish_fig.png, assigned in the
 * constructor and cleared in the destructor, with no animation.
 */
#include "item/species/FigureGoldenButterflyFish.h"

#include "engine/draw/Sprite.h"

FigureGoldenButterflyFish::FigureGoldenButterflyFish() {
    _itemType = 167;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("golden_butterflyfish_fig.png"));
}

FigureGoldenButterflyFish::~FigureGoldenButterflyFish() {
    setSprite(nullptr);
}

void FigureGoldenButterflyFish::startItemAnimation() {}
