/*
 * Sets up item type 151 with one picture, p_bubblecoral.png, and leaves its animation step empty.
 */
#include "item/species/BubbleCoralPink.h"

#include "engine/draw/Sprite.h"

BubbleCoralPink::BubbleCoralPink() {
    _itemType = 151;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("p_bubblecoral.png"));
}

BubbleCoralPink::~BubbleCoralPink() {
    setSprite(nullptr);
}

void BubbleCoralPink::startItemAnimation() {}
