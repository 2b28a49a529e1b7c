/*
 * Builds item type 252, whose text is part of the picture m_merry_christmas.png;
 * startItemAnimation adds no motion to it.
 */
#include "item/species/Xmas2019Message.h"

#include "engine/draw/Sprite.h"

Xmas2019Message::Xmas2019Message() {
    _itemType = 252;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_merry_christmas.png"));
}

Xmas2019Message::~Xmas2019Message() {
    setSprite(nullptr);
}

void Xmas2019Message::startItemAnimation() {}
