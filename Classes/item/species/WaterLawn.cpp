/*
 * Builds item type 137 from the single frame mat.png and starts no animation of its own.
 */
#include "item/species/WaterLawn.h"

#include "engine/draw/Sprite.h"

WaterLawn::WaterLawn() {
    _itemType = 137;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mat.png"));
}

WaterLawn::~WaterLawn() {
    setSprite(nullptr);
}

void WaterLawn::startItemAnimation() {}
