/*
 * Builds item type 58 on the still frame lantern.png and clears it on destruction.
 */
#include "item/species/Lantern.h"

#include "engine/draw/Sprite.h"

Lantern::Lantern() {
    _itemType = 58;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("lantern.png"));
}

Lantern::~Lantern() {
    setSprite(nullptr);
}

void Lantern::startItemAnimation() {}
