#pragma once

#include "side/ListNode.h"

// The game topics: the menu picture, then the basic flow, interior, feeding and cleaning, friends and stars.
class GameListNode : public ListNode {
public:
    enum BUTTON_TYPE {
        BUTTON_TYPE_MENU = 0,
        BUTTON_TYPE_FISH = 1,
        BUTTON_TYPE_INTERIOR = 2,
        BUTTON_TYPE_CLEAN = 3,
        BUTTON_TYPE_FRIEND = 4,
        BUTTON_TYPE_STAR = 5,
    };

    static GameListNode* create(SecondMenuNodeDelegate* delegate);

protected:
    GameListNode() = default;

    void _clicked(engine::Ref* sender);
    std::string _switchMessageJa(int tag) const override;
    std::string _switchMessageEn(int tag) const override;
};
