/*
 * Defines item type 70 with one still frame and an animation hook that does nothing.
 */
#include "item/species/Macaron.h"

#include "engine/draw/Sprite.h"

Macaron::Macaron() {
    _itemType = 70;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("macaron.png"));
}

Macaron::~Macaron() {
    setSprite(nullptr);
}

void Macaron::startItemAnimation() {}
