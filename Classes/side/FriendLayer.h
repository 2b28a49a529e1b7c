#pragma once

#include "Util/DelegateLayer.h"

// What FriendLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FriendLayerDelegate {
public:
    virtual ~FriendLayerDelegate() = default;

    virtual void delegate_openedFriendLayer() {}
    virtual void delegate_willCloseFriendLayer() {}
    virtual void delegate_closedFriendLayer() {}
};

// The friend panel. So far a stand-in that shows nothing: the scene builds, places and calls it, and
// the calls do nothing yet.
class FriendLayer : public DelegateLayer<FriendLayerDelegate> {
public:
    static FriendLayer* create(FriendLayerDelegate* delegate) { return createWithDelegate<FriendLayer>(delegate); }

protected:
    friend class DelegateLayer<FriendLayerDelegate>;
    FriendLayer() = default;
};
