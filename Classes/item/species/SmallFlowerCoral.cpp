/*
 * Builds item type 183, drawn from cynarina_l.png; asking it to start its animation has no effect
 * here.
 */
#include "item/species/SmallFlowerCoral.h"

#include "engine/draw/Sprite.h"

SmallFlowerCoral::SmallFlowerCoral() {
    _itemType = 183;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("cynarina_l.png"));
}

SmallFlowerCoral::~SmallFlowerCoral() {
    setSprite(nullptr);
}

void SmallFlowerCoral::startItemAnimation() {}
