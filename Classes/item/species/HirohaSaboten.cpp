/*
 * Sets up item type 185 on the still frame halimeda_m.png, held until the destructor sets the
 * sprite to null.
 */
#include "item/species/HirohaSaboten.h"

#include "engine/draw/Sprite.h"

HirohaSaboten::HirohaSaboten() {
    _itemType = 185;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("halimeda_m.png"));
}

HirohaSaboten::~HirohaSaboten() {
    setSprite(nullptr);
}

void HirohaSaboten::startItemAnimation() {}
