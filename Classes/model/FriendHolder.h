#pragma once

#include "model/FriendBaseHolder.h"
#include "network/JsonMap.h"

namespace engine {
class String;
}

// The friend rows of a player (friends and requests both ways), with the
// builders of rows from the "friend_%d" objects of an answer.
class FriendHolder : public FriendBaseHolder {
public:
    // At most this many rows are read from one answer.
    static constexpr int kMaxRowsPerAnswer = 5000;

    FriendHolder() = default;

    // New autoreleased array of the rows of "friend_0", "friend_1" ... up to
    // the first that is missing or unusable.
    static engine::Array* createRowset(const JsonMap& response);
    // The row of one "friend_%d" object, autoreleased; null when the key is
    // missing, is no object, or lacks one of the six required keys (or holds
    // one of another type).
    static FriendRow* createRow(engine::String* key, const JsonMap& response);
};
