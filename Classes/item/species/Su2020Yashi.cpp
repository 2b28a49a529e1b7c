/*
 * Builds item type 270, drawn from coconut.png, with one sprite and no frames to cycle.
 */
#include "item/species/Su2020Yashi.h"

#include "engine/draw/Sprite.h"

Su2020Yashi::Su2020Yashi() {
    _itemType = 270;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("coconut.png"));
}

Su2020Yashi::~Su2020Yashi() {
    setSprite(nullptr);
}

void Su2020Yashi::startItemAnimation() {}
