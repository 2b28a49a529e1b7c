/*
 * Builds item type 234 from the s_ice.png frame, a still picture with no animation.
 */
#include "item/species/SummerIce.h"

#include "engine/draw/Sprite.h"

SummerIce::SummerIce() {
    _itemType = 234;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_ice.png"));
}

SummerIce::~SummerIce() {
    setSprite(nullptr);
}

void SummerIce::startItemAnimation() {}
