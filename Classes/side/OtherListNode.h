#pragma once

#include "side/ListNode.h"

// The other topics: a week away, the transfer code, purchases, screenshots, adding aquariums and moving items.
class OtherListNode : public ListNode {
public:
    enum BUTTON_TYPE {
        BUTTON_TYPE_LOGOUT = 0,
        BUTTON_TYPE_CONVERT = 1,
        BUTTON_TYPE_CARGE = 2,
        BUTTON_TYPE_ADDTANK = 3,
        BUTTON_TYPE_MOVE = 4,
        BUTTON_TYPE_ENJOY = 5,
    };

    static OtherListNode* create(SecondMenuNodeDelegate* delegate);

protected:
    OtherListNode() = default;

    void _clicked(engine::Ref* sender);
    std::string _switchMessageJa(int tag) const override;
    std::string _switchMessageEn(int tag) const override;
};
