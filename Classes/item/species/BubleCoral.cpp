/*
 * Sets up item type 13 with one picture, alveopora_verrilliana.png, and starts no animation for
 * it.
 */
#include "item/species/BubleCoral.h"

#include "engine/draw/Sprite.h"

BubleCoral::BubleCoral() {
    _itemType = 13;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("alveopora_verrilliana.png"));
}

BubleCoral::~BubleCoral() {
    setSprite(nullptr);
}

void BubleCoral::startItemAnimation() {}
