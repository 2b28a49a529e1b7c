/*
 * Builds item type 212 from the single frame yellow_seastar.png, and its startItemAnimation leaves
 * that picture as it is.
 */
#include "item/species/YellowSeaStar.h"

#include "engine/draw/Sprite.h"

YellowSeaStar::YellowSeaStar() {
    _itemType = 212;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("yellow_seastar.png"));
}

YellowSeaStar::~YellowSeaStar() {
    setSprite(nullptr);
}

void YellowSeaStar::startItemAnimation() {}
