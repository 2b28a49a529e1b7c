/*
 * Builds item type 49 from the hairgrass.png frame, which stays still because startItemAnimation
 * is empty.
 */
#include "item/species/ShortGlass.h"

#include "engine/draw/Sprite.h"

ShortGlass::ShortGlass() {
    _itemType = 49;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("hairgrass.png"));
}

ShortGlass::~ShortGlass() {
    setSprite(nullptr);
}

void ShortGlass::startItemAnimation() {}
