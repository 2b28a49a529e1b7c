#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

// The account state of one player. So far it holds the daily friend-deletion
// counters only; the rest of the account joins it with the account model.
class Player : public engine::Ref {
public:
    Player() = default;

    // Friends that may be deleted today, and friends deleted today; 0 when made.
    virtual int getFriendDeleteTodayMaxCount() const { return _friendDeleteTodayMaxCount; }
    virtual int getFriendDeleteTodayCount() const { return _friendDeleteTodayCount; }

    // Fills the account from a player-data answer. For now only "fdtc" and
    // "fdtmc" are read; a missing key, or one that is not a number, leaves its
    // counter as it was.
    void initPlayerData(JsonMap response, bool isFriend);

private:
    int _friendDeleteTodayMaxCount = 0;
    int _friendDeleteTodayCount = 0;
};
