#include "side/FriendCloud.h"

FriendCloud* FriendCloud::sharedFriendCloud() {
    static FriendCloud* shared = new FriendCloud();
    return shared;
}

void FriendCloud::clearDelegate(FriendCloudDelegate* delegate) {
    if (_delegate == delegate) _delegate = nullptr;
}
