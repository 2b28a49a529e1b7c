/*
 * Builds item type 3 from wood_s.png, a still picture that is cleared again on destruction.
 */
#include "item/species/Wood01.h"

#include "engine/draw/Sprite.h"

Wood01::Wood01() {
    _itemType = 3;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("wood_s.png"));
}

Wood01::~Wood01() {
    setSprite(nullptr);
}

void Wood01::startItemAnimation() {}
