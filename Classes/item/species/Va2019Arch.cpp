/*
 * Builds item type 219 from the h_b_arch.png frame, still because startItemAnimation has nothing
 * in it.
 */
#include "item/species/Va2019Arch.h"

#include "engine/draw/Sprite.h"

Va2019Arch::Va2019Arch() {
    _itemType = 219;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_b_arch.png"));
}

Va2019Arch::~Va2019Arch() {
    setSprite(nullptr);
}

void Va2019Arch::startItemAnimation() {}
