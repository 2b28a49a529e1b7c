/*
 * Defines item type 34, drawn from the single frame mossy_sandstone.png, with an animation hook
 * that starts nothing.
 */
#include "item/species/LargeMossySandStone.h"

#include "engine/draw/Sprite.h"

LargeMossySandStone::LargeMossySandStone() {
    _itemType = 34;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("mossy_sandstone.png"));
}

LargeMossySandStone::~LargeMossySandStone() {
    setSprite(nullptr);
}

void LargeMossySandStone::startItemAnimation() {}
