#pragma once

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
