/*
 * Defines item type 62, whose art is the frame green_coral.png; no animation is started for it.
 */
#include "item/species/OctopusCoral.h"

#include "engine/draw/Sprite.h"

OctopusCoral::OctopusCoral() {
    _itemType = 62;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("green_coral.png"));
}

OctopusCoral::~OctopusCoral() {
    setSprite(nullptr);
}

void OctopusCoral::startItemAnimation() {}
