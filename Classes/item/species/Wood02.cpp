/*
 * Builds item type 5 from wood_l.png, a still picture that is cleared again on destruction.
 */
#include "item/species/Wood02.h"

#include "engine/draw/Sprite.h"

Wood02::Wood02() {
    _itemType = 5;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("wood_l.png"));
}

Wood02::~Wood02() {
    setSprite(nullptr);
}

void Wood02::startItemAnimation() {}
