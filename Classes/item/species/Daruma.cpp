/*
 * Gives item type 225 the still frame dharma.png; its animation hook does nothing.
 */
#include "item/species/Daruma.h"

#include "engine/draw/Sprite.h"

Daruma::Daruma() {
    _itemType = 225;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("dharma.png"));
}

Daruma::~Daruma() {
    setSprite(nullptr);
}

void Daruma::startItemAnimation() {}
