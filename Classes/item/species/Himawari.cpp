/*
 * Builds item type 142 on the still frame sunflower.png and clears it on destruction.
 */
#include "item/species/Himawari.h"

#include "engine/draw/Sprite.h"

Himawari::Himawari() {
    _itemType = 142;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("sunflower.png"));
}

Himawari::~Himawari() {
    setSprite(nullptr);
}

void Himawari::startItemAnimation() {}
