#pragma once

// What FriendLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FriendLayerDelegate {
public:
    virtual ~FriendLayerDelegate() = default;

    virtual void delegate_openedFriendLayer() {}
    virtual void delegate_willCloseFriendLayer() {}
    virtual void delegate_closedFriendLayer() {}
};
