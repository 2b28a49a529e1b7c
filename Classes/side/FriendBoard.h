#pragma once

#include "side/InfoBoard.h"

// A friend request or a visitor's cleaning: the sender's name, a visit
// button, and for a request still waiting the approve and decline buttons.
class FriendBoard : public InfoBoard {
public:
    static FriendBoard* create(MenuButtonDelegate* delegate, InfoRow* row);
    ~FriendBoard() override;

    void _setMark() override;
    void _setMessage() override;
    void _setButton() override;
    void lock() override;
    void unlock() override;
    void changeAlreadyReadTexture() override;
    virtual engine::Sprite* getName() const { return _nameLabel; }

    MenuButton* getVisitButton() const { return _visitButton; }
    MenuButton* getApproveButton() const { return _approveButton; }
    MenuButton* getDeclineButton() const { return _declineButton; }

private:
    FriendBoard() = default;

    MenuButton* _visitButton = nullptr;    // a child
    MenuButton* _approveButton = nullptr;  // a child, only for a waiting request
    MenuButton* _declineButton = nullptr;  // a child, only for a waiting request
    engine::Sprite* _nameLabel = nullptr;  // retained
};
