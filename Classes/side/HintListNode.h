#pragma once

#include "side/ListNode.h"

// The hint topics: breeding, rare colours, the hunger gauge, the login bonus, the mailbox and challenges.
class HintListNode : public ListNode {
public:
    enum BUTTON_TYPE {
        BUTTON_TYPE_LOVE = 0,
        BUTTON_TYPE_RARE = 1,
        BUTTON_TYPE_GAGE = 2,
        BUTTON_TYPE_LOGINBONUS = 3,
        BUTTON_TYPE_NEWS = 4,
        BUTTON_TYPE_CHALLENGE = 5,
    };

    static HintListNode* create(SecondMenuNodeDelegate* delegate);

protected:
    HintListNode() = default;

    void _clicked(engine::Ref* sender);
    std::string _switchMessageJa(int tag) const override;
    std::string _switchMessageEn(int tag) const override;
};
