#pragma once

#include "engine/Ref.h"

class VisitRow;

// The showing game scene as the friend-action service reports to it; each
// operation does nothing unless the scene overrides it.
class FriendCloudDelegate {
public:
    virtual ~FriendCloudDelegate() = default;

    virtual void delegate_visit(VisitRow* /*row*/) {}
    virtual void delegate_finishedFriendDelete() {}
    virtual void delegate_finishedFriendRequest(VisitRow* /*row*/) {}
    virtual void delegate_finishedFriendRequestDelete() {}
    virtual void delegate_finishedFriendApprovalOk(VisitRow* /*row*/) {}
    virtual void delegate_finishedFriendApprovalNg(int /*memberId*/) {}
};

// The one place where friend relations change: visit, request, withdraw,
// delete, approve, decline. So far a stand-in that only keeps the scene it
// reports to; the actions come with the friend screens. One per process,
// made on first use and never freed.
class FriendCloud : public engine::Ref {
public:
    static FriendCloud* sharedFriendCloud();

    // Not retained.
    FriendCloudDelegate* getDelegate() const { return _delegate; }
    void setDelegate(FriendCloudDelegate* delegate) { _delegate = delegate; }
    // Forgets the delegate when it is still `delegate`.
    void clearDelegate(FriendCloudDelegate* delegate);

private:
    FriendCloud() = default;

    FriendCloudDelegate* _delegate = nullptr;  // not retained
};
