/*
 * Defines item type 197, the _e counterpart of type 196; its frame is named m_refurbishing_e.png,
 * not after the class.
 */
#include "item/species/MessageBoardKaisouEn.h"

#include "engine/draw/Sprite.h"

MessageBoardKaisouEn::MessageBoardKaisouEn() {
    _itemType = 197;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_refurbishing_e.png"));
}

MessageBoardKaisouEn::~MessageBoardKaisouEn() {
    setSprite(nullptr);
}

void MessageBoardKaisouEn::startItemAnimation() {}
