/*
 * Builds item type 271, drawn from ice_c.png, as a still item whose startItemAnimation has an
 * empty body.
 */
#include "item/species/Su2020Icecream.h"

#include "engine/draw/Sprite.h"

Su2020Icecream::Su2020Icecream() {
    _itemType = 271;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("ice_c.png"));
}

Su2020Icecream::~Su2020Icecream() {
    setSprite(nullptr);
}

void Su2020Icecream::startItemAnimation() {}
