#pragma once

#include "side/FriendListBase.h"

// The player's friends: visit or delete, with how well each friend's aquarium is fed and cleaned.
class FriendList : public FriendListBase {
public:
    static FriendList* create(FriendListDelegate* delegate) { return createList<FriendList>(delegate); }

    void reload(engine::Array* rows, const engine::Size& viewSize) override;

protected:
    friend class FriendListBase;
    FriendList() = default;

    void addRowButtons(engine::Sprite* rowSprite, VisitRow* row) override;
};
