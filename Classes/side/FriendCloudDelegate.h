#pragma once

class VisitRow;

// The showing game scene as the friend-action service reports to it; each
// operation does nothing unless the scene overrides it.
class FriendCloudDelegate {
public:
    virtual ~FriendCloudDelegate() = default;

    virtual void delegate_visit(VisitRow* /*row*/) {}
    virtual void delegate_finishedFriendDelete() {}
    // The new sent-request row of the answer.
    virtual void delegate_finishedFriendRequest(VisitRow* /*row*/) {}
    virtual void delegate_finishedFriendRequestDelete() {}
    // The new friend row of the answer.
    virtual void delegate_finishedFriendApprovalOk(VisitRow* /*row*/) {}
    // The declined player's member id; 0 when the player held no such row.
    virtual void delegate_finishedFriendApprovalNg(int /*memberId*/) {}
};
