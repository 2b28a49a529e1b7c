/*
 * Defines item type 147, the _j counterpart of type 148, with one frame and no animation.
 */
#include "item/species/MessageBoardFullJa.h"

#include "engine/draw/Sprite.h"

MessageBoardFullJa::MessageBoardFullJa() {
    _itemType = 147;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_full_j.png"));
}

MessageBoardFullJa::~MessageBoardFullJa() {
    setSprite(nullptr);
}

void MessageBoardFullJa::startItemAnimation() {}
