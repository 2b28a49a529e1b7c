#pragma once

#include "side/FriendListBase.h"

// The friend requests the player received: visit, approve or decline.
class ApprovalList : public FriendListBase {
public:
    static ApprovalList* create(FriendListDelegate* delegate) { return createList<ApprovalList>(delegate); }

    void reload(engine::Array* rows, const engine::Size& viewSize) override;

protected:
    friend class FriendListBase;
    ApprovalList() = default;

    void addRowButtons(engine::Sprite* rowSprite, VisitRow* row) override;
};
