/*
 * Builds item type 93 from sunflower_coral.png, a single frame that startItemAnimation leaves in
 * place.
 */
#include "item/species/SunFlower.h"

#include "engine/draw/Sprite.h"

SunFlower::SunFlower() {
    _itemType = 93;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sunflower_coral.png"));
}

SunFlower::~SunFlower() {
    setSprite(nullptr);
}

void SunFlower::startItemAnimation() {}
