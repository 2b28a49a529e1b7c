/*
 * Builds item type 260 from the d_arch.png frame, with a startItemAnimation that does no work.
 */
#include "item/species/Va2020Arch.h"

#include "engine/draw/Sprite.h"

Va2020Arch::Va2020Arch() {
    _itemType = 260;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("d_arch.png"));
}

Va2020Arch::~Va2020Arch() {
    setSprite(nullptr);
}

void Va2020Arch::startItemAnimation() {}
