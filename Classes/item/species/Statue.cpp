/*
 * Builds item type 78 from one picture that stays as it is, startItemAnimation being empty.
 */
#include "item/species/Statue.h"

#include "engine/draw/Sprite.h"

Statue::Statue() {
    _itemType = 78;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("statue.png"));
}

Statue::~Statue() {
    setSprite(nullptr);
}

void Statue::startItemAnimation() {}
