/*
 * Defines item type 36 with one still frame; starting its animation has no effect.
 */
#include "item/species/LargeRock.h"

#include "engine/draw/Sprite.h"

LargeRock::LargeRock() {
    _itemType = 36;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("large_rock.png"));
}

LargeRock::~LargeRock() {
    setSprite(nullptr);
}

void LargeRock::startItemAnimation() {}
