/*
 * Defines item type 138, the _j counterpart of type 139, using m_friend_j.png and no frame
 * animation.
 */
#include "item/species/MessageBoardFriendJa.h"

#include "engine/draw/Sprite.h"

MessageBoardFriendJa::MessageBoardFriendJa() {
    _itemType = 138;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("m_friend_j.png"));
}

MessageBoardFriendJa::~MessageBoardFriendJa() {
    setSprite(nullptr);
}

void MessageBoardFriendJa::startItemAnimation() {}
