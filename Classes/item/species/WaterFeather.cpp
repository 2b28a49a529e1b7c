/*
 * Builds item type 41, whose picture is phoenix_moss.png despite the class name; its
 * startItemAnimation does nothing.
 */
#include "item/species/WaterFeather.h"

#include "engine/draw/Sprite.h"

WaterFeather::WaterFeather() {
    _itemType = 41;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("phoenix_moss.png"));
}

WaterFeather::~WaterFeather() {
    setSprite(nullptr);
}

void WaterFeather::startItemAnimation() {}
