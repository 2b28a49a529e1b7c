/*
 * Builds item type 153 from a single frame, set in the constructor and never changed by
 * startItemAnimation.
 */
#include "item/species/StoneHenge.h"

#include "engine/draw/Sprite.h"

StoneHenge::StoneHenge() {
    _itemType = 153;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("stonehenge.png"));
}

StoneHenge::~StoneHenge() {
    setSprite(nullptr);
}

void StoneHenge::startItemAnimation() {}
