/*
 * Defines item type 45, drawn from the frame piggy.png, with an empty animation hook.
 */
#include "item/species/Pig.h"

#include "engine/draw/Sprite.h"

Pig::Pig() {
    _itemType = 45;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("piggy.png"));
}

Pig::~Pig() {
    setSprite(nullptr);
}

void Pig::startItemAnimation() {}
