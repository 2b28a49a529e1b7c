/*
 * Defines item type 129, drawn from the frame v_bear.png, with an empty animation hook.
 */
#include "item/species/PatiBear.h"

#include "engine/draw/Sprite.h"

PatiBear::PatiBear() {
    _itemType = 129;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("v_bear.png"));
}

PatiBear::~PatiBear() {
    setSprite(nullptr);
}

void PatiBear::startItemAnimation() {}
