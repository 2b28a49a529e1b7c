#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

#include "side/FriendCloudDelegate.h"

class VisitRow;

// The one place where friend relations change: visit, request, withdraw,
// delete, approve, decline. Screens hand it the pressed row; it checks the
// limits, asks where needed, sends the command, writes the answer into the
// current player and reports to the scene. One per process, made on first
// use and never freed.
class FriendCloud : public engine::Ref {
public:
    static FriendCloud* sharedFriendCloud();

    // Not retained.
    FriendCloudDelegate* getDelegate() const { return _delegate; }
    void setDelegate(FriendCloudDelegate* delegate) { _delegate = delegate; }
    // Forgets the delegate when it is still `delegate`.
    void clearDelegate(FriendCloudDelegate* delegate);

    // Always true: the row's relation is brought up to date, then the scene visits.
    bool visit(VisitRow* row);
    // True when the command was sent (the server client may still find the
    // device offline); false when a limit refused it.
    bool friendRequest(VisitRow* row);
    bool friendRequestDelete(VisitRow* row);
    // True when the question was shown.
    bool friendDelete(VisitRow* row);
    bool friendApprovalOk(VisitRow* row);
    bool friendApprovalNg(VisitRow* row);

    // The deletion question's answers; the row comes as the question's data.
    void selector_executeFriendDelete(engine::Ref* row);
    void selector_cancelFriendDelete(engine::Ref* row);

    void responsedFriendRequest(JsonMap response);
    void responsedFriendRequestDelete(JsonMap response);
    void responsedFriendDelete(JsonMap response);
    void responsedFriendApprovalOk(JsonMap response);
    void responsedFriendApprovalNg(JsonMap response);

private:
    FriendCloud() = default;

    FriendCloudDelegate* _delegate = nullptr;  // not retained
};
