/*
 * Builds item type 290 from the c_parfait.png frame, which no animation replaces while the item
 * exists.
 */
#include "item/species/Va2021Pafe.h"

#include "engine/draw/Sprite.h"

Va2021Pafe::Va2021Pafe() {
    _itemType = 290;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("c_parfait.png"));
}

Va2021Pafe::~Va2021Pafe() {
    setSprite(nullptr);
}

void Va2021Pafe::startItemAnimation() {}
