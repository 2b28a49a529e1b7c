/*
 * Builds item type 43 from moss_tree_l.png, a separate frame from WaterTreeS's; startItemAnimation
 * leaves it still.
 */
#include "item/species/WaterTreeL.h"

#include "engine/draw/Sprite.h"

WaterTreeL::WaterTreeL() {
    _itemType = 43;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("moss_tree_l.png"));
}

WaterTreeL::~WaterTreeL() {
    setSprite(nullptr);
}

void WaterTreeL::startItemAnimation() {}
