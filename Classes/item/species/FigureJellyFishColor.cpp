/*
 * Gives item type 169 the still frame jelly_fish_y_fig.png; asking it to animate has no effect on
 * the sprite.
 */
#include "item/species/FigureJellyFishColor.h"

#include "engine/draw/Sprite.h"

FigureJellyFishColor::FigureJellyFishColor() {
    _itemType = 169;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("jelly_fish_y_fig.png"));
}

FigureJellyFishColor::~FigureJellyFishColor() {
    setSprite(nullptr);
}

void FigureJellyFishColor::startItemAnimation() {}
