#pragma once

#include "side/FriendListBase.h"

// Search results: visit, or send a friend request to a member without any relation yet.
class SearchList : public FriendListBase {
public:
    static SearchList* create(FriendListDelegate* delegate) { return createList<SearchList>(delegate); }

    void reload(engine::Array* rows, const engine::Size& viewSize) override;

protected:
    friend class FriendListBase;
    SearchList() = default;

    void addRowButtons(engine::Sprite* rowSprite, VisitRow* row) override;
};
