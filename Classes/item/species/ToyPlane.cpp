/*
 * Builds item type 23 from the plane_yellow.png frame, with an empty startItemAnimation.
 */
#include "item/species/ToyPlane.h"

#include "engine/draw/Sprite.h"

ToyPlane::ToyPlane() {
    _itemType = 23;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("plane_yellow.png"));
}

ToyPlane::~ToyPlane() {
    setSprite(nullptr);
}

void ToyPlane::startItemAnimation() {}
