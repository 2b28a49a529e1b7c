/*
 * Sets up item type 94 on the still frame elatine.png, with no animation to start.
 */
#include "item/species/Hakobe.h"

#include "engine/draw/Sprite.h"

Hakobe::Hakobe() {
    _itemType = 94;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("elatine.png"));
}

Hakobe::~Hakobe() {
    setSprite(nullptr);
}

void Hakobe::startItemAnimation() {}
