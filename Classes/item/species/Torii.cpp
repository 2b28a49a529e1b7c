/*
 * Builds item type 149 from one still frame, cleared again on destruction.
 */
#include "item/species/Torii.h"

#include "engine/draw/Sprite.h"

Torii::Torii() {
    _itemType = 149;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("torii.png"));
}

Torii::~Torii() {
    setSprite(nullptr);
}

void Torii::startItemAnimation() {}
