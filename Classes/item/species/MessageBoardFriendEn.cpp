/*
 * Defines item type 139, the _e counterpart of type 138, using m_friend_e.png and no frame
 * animation.
 */
#include "item/species/MessageBoardFriendEn.h"

#include "engine/draw/Sprite.h"

MessageBoardFriendEn::MessageBoardFriendEn() {
    _itemType = 139;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_friend_e.png"));
}

MessageBoardFriendEn::~MessageBoardFriendEn() {
    setSprite(nullptr);
}

void MessageBoardFriendEn::startItemAnimation() {}
