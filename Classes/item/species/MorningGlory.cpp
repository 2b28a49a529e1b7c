/*
 * Defines item type 190, drawn from the abbreviated frame name m_glory.png, with no frame
 * animation.
 */
#include "item/species/MorningGlory.h"

#include "engine/draw/Sprite.h"

MorningGlory::MorningGlory() {
    _itemType = 190;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_glory.png"));
}

MorningGlory::~MorningGlory() {
    setSprite(nullptr);
}

void MorningGlory::startItemAnimation() {}
