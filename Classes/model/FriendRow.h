#pragma once

#include "model/VisitRow.h"

// A row of the friend list or a friend request; its relation state is
// that of its OtherPlayerInfo.
class FriendRow : public VisitRow {
public:
    FriendRow() = default;
};
