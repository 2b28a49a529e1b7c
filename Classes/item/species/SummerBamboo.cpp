/*
 * Builds item type 235 from the bamboo_g.png frame, with an empty startItemAnimation and so no
 * movement.
 */
#include "item/species/SummerBamboo.h"

#include "engine/draw/Sprite.h"

SummerBamboo::SummerBamboo() {
    _itemType = 235;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("bamboo_g.png"));
}

SummerBamboo::~SummerBamboo() {
    setSprite(nullptr);
}

void SummerBamboo::startItemAnimation() {}
