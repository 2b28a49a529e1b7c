/*
 * Builds item type 272 from sunflower_b.png, a different picture and type from those used by
 * SunFlower.
 */
#include "item/species/Su2020Sunflower.h"

#include "engine/draw/Sprite.h"

Su2020Sunflower::Su2020Sunflower() {
    _itemType = 272;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sunflower_b.png"));
}

Su2020Sunflower::~Su2020Sunflower() {
    setSprite(nullptr);
}

void Su2020Sunflower::startItemAnimation() {}
