#pragma once

#include "engine/Ref.h"
#include "side/FriendCloudDelegate.h"

class VisitRow;

// The one place where friend relations change: visit, request, withdraw,
// delete, approve, decline. So far a stand-in: a visit is handed to the
// scene, and the commands that change a relation come with the friend
// screens. One per process, made on first use and never freed.
class FriendCloud : public engine::Ref {
public:
    static FriendCloud* sharedFriendCloud();

    // Not retained.
    FriendCloudDelegate* getDelegate() const { return _delegate; }
    void setDelegate(FriendCloudDelegate* delegate) { _delegate = delegate; }
    // Forgets the delegate when it is still `delegate`.
    void clearDelegate(FriendCloudDelegate* delegate);

    // Hands the row to the scene, which sends the visit.
    bool visit(VisitRow* row);
    // Not built yet: nothing is sent (false).
    bool friendRequest(VisitRow* row);
    bool friendApprovalOk(VisitRow* row);
    bool friendApprovalNg(VisitRow* row);

private:
    FriendCloud() = default;

    FriendCloudDelegate* _delegate = nullptr;  // not retained
};
