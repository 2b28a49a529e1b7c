/*
 * Builds item type 305 on the still frame f_coral.png, cleared again by the destructor.
 */
#include "item/species/FoxCoral.h"

#include "engine/draw/Sprite.h"

FoxCoral::FoxCoral() {
    _itemType = 305;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("f_coral.png"));
}

FoxCoral::~FoxCoral() {
    setSprite(nullptr);
}

void FoxCoral::startItemAnimation() {}
