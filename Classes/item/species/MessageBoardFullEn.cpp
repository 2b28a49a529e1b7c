/*
 * Defines item type 148, the _e counterpart of type 147, with one frame and no animation.
 */
#include "item/species/MessageBoardFullEn.h"

#include "engine/draw/Sprite.h"

MessageBoardFullEn::MessageBoardFullEn() {
    _itemType = 148;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_full_e.png"));
}

MessageBoardFullEn::~MessageBoardFullEn() {
    setSprite(nullptr);
}

void MessageBoardFullEn::startItemAnimation() {}
