/*
 * Defines item type 133, the _j counterpart of type 134, with one frame and no animation.
 */
#include "item/species/MessageBoardThankJa.h"

#include "engine/draw/Sprite.h"

MessageBoardThankJa::MessageBoardThankJa() {
    _itemType = 133;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_thank_j.png"));
}

MessageBoardThankJa::~MessageBoardThankJa() {
    setSprite(nullptr);
}

void MessageBoardThankJa::startItemAnimation() {}
