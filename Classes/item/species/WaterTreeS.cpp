/*
 * Builds item type 42 from moss_tree.png, while WaterTreeL uses moss_tree_l.png;
 * startItemAnimation leaves it still.
 */
#include "item/species/WaterTreeS.h"

#include "engine/draw/Sprite.h"

WaterTreeS::WaterTreeS() {
    _itemType = 42;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("moss_tree.png"));
}

WaterTreeS::~WaterTreeS() {
    setSprite(nullptr);
}

void WaterTreeS::startItemAnimation() {}
