/*
 * Defines item type 134, the _e counterpart of type 133, with one frame and no animation.
 */
#include "item/species/MessageBoardThankEn.h"

#include "engine/draw/Sprite.h"

MessageBoardThankEn::MessageBoardThankEn() {
    _itemType = 134;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_thank_e.png"));
}

MessageBoardThankEn::~MessageBoardThankEn() {
    setSprite(nullptr);
}

void MessageBoardThankEn::startItemAnimation() {}
