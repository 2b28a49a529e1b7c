#pragma once

#include "side/FriendListBase.h"

// The friend requests the player sent: visit or withdraw.
class RequestList : public FriendListBase {
public:
    static RequestList* create(FriendListDelegate* delegate) { return createList<RequestList>(delegate); }

    void reload(engine::Array* rows, const engine::Size& viewSize) override;

protected:
    friend class FriendListBase;
    RequestList() = default;

    void addRowButtons(engine::Sprite* rowSprite, VisitRow* row) override;
};
