/*
 * Sets up item type 88 from the single frame beachparasol.png, which needs no animation step.
 */
#include "item/species/BeachParasol.h"

#include "engine/draw/Sprite.h"

BeachParasol::BeachParasol() {
    _itemType = 88;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("beachparasol.png"));
}

BeachParasol::~BeachParasol() {
    setSprite(nullptr);
}

void BeachParasol::startItemAnimation() {}
