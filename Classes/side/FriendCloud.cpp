/*
 * Hands a pressed row to the registered scene, and skips the call when either one is missing.
 */
#include "side/FriendCloud.h"

FriendCloud* FriendCloud::sharedFriendCloud() {
    static FriendCloud* shared = new FriendCloud();
    return shared;
}

// The comparison keeps a scene that leaves late from wiping out its successor's registration.
void FriendCloud::clearDelegate(FriendCloudDelegate* delegate) {
    if (_delegate == delegate) _delegate = nullptr;
}

bool FriendCloud::visit(VisitRow* row) {
    if (_delegate && row) _delegate->delegate_visit(row);
    return true;
}

bool FriendCloud::friendRequest(VisitRow*) { return false; }

bool FriendCloud::friendApprovalOk(VisitRow*) { return false; }

bool FriendCloud::friendApprovalNg(VisitRow*) { return false; }
