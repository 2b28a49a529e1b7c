#pragma once

// The owner of a friend list (the friend panel or a search layer). It has no
// operations: the lists hand presses to the friend-action service, never to
// their owner.
class FriendListDelegate {
public:
    virtual ~FriendListDelegate() = default;
};
