/*
 * Gives item type 264 the still frame d_fossil.png, set at construction and cleared again by the
 * destructor.
 */
#include "item/species/DinosaurFossil.h"

#include "engine/draw/Sprite.h"

DinosaurFossil::DinosaurFossil() {
    _itemType = 264;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("d_fossil.png"));
}

DinosaurFossil::~DinosaurFossil() {
    setSprite(nullptr);
}

void DinosaurFossil::startItemAnimation() {}
