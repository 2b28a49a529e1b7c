/*
 * Builds item type 144 from the single frame w_balloon.png; startItemAnimation is empty, so it
 * starts no motion.
 */
#include "item/species/WaterBalloon.h"

#include "engine/draw/Sprite.h"

WaterBalloon::WaterBalloon() {
    _itemType = 144;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("w_balloon.png"));
}

WaterBalloon::~WaterBalloon() {
    setSprite(nullptr);
}

void WaterBalloon::startItemAnimation() {}
