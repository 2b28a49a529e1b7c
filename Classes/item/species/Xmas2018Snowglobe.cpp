/*
 * Builds item type 209 from the single frame s_globe.png; unlike Xmas2018Snow, it starts no frame
 * loop.
 */
#include "item/species/Xmas2018Snowglobe.h"

#include "engine/draw/Sprite.h"

Xmas2018Snowglobe::Xmas2018Snowglobe() {
    _itemType = 209;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("s_globe.png"));
}

Xmas2018Snowglobe::~Xmas2018Snowglobe() {
    setSprite(nullptr);
}

void Xmas2018Snowglobe::startItemAnimation() {}
