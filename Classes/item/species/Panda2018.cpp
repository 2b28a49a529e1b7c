/*
 * Defines item type 173, drawn from the frame v_panda.png, with an animation hook that does
 * nothing.
 */
#include "item/species/Panda2018.h"

#include "engine/draw/Sprite.h"

Panda2018::Panda2018() {
    _itemType = 173;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("v_panda.png"));
}

Panda2018::~Panda2018() {
    setSprite(nullptr);
}

void Panda2018::startItemAnimation() {}
