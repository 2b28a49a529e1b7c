/*
 * Defines item type 196, the _j counterpart of type 197; its frame is named m_refurbishing_j.png,
 * not after the class.
 */
#include "item/species/MessageBoardKaisouJa.h"

#include "engine/draw/Sprite.h"

MessageBoardKaisouJa::MessageBoardKaisouJa() {
    _itemType = 196;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_refurbishing_j.png"));
}

MessageBoardKaisouJa::~MessageBoardKaisouJa() {
    setSprite(nullptr);
}

void MessageBoardKaisouJa::startItemAnimation() {}
