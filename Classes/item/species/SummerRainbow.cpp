/*
 * Builds item type 236 as a still, partly see-through picture.
 */
#include "item/species/SummerRainbow.h"

#include "engine/draw/Sprite.h"

SummerRainbow::SummerRainbow() {
    _itemType = 236;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("rainbow.png"));
    // Opacity belongs to the sprite, so it is set after creation and skipped when null.
    if (engine::Sprite* sprite = getSprite()) sprite->setOpacity(160);
}

SummerRainbow::~SummerRainbow() {
    setSprite(nullptr);
}

void SummerRainbow::startItemAnimation() {}
