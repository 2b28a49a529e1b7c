#pragma once

#include "side/ListNode.h"

// The like topics: likes, gold tickets, the like page, gold fish and daily missions.
class FavoriteListNode : public ListNode {
public:
    enum BUTTON_TYPE {
        BUTTON_TYPE_LIKE = 0,
        BUTTON_TYPE_GOLD = 1,
        BUTTON_TYPE_LIKEPAGE = 2,
        BUTTON_TYPE_GOLDFISH = 3,
        BUTTON_TYPE_DAIRY = 4,
    };

    static FavoriteListNode* create(SecondMenuNodeDelegate* delegate);

    // The daily-mission title is drawn smaller in Japanese.
    float titleScale(int tag) const override;

protected:
    FavoriteListNode() = default;

    void _clicked(engine::Ref* sender);
    std::string _switchMessageJa(int tag) const override;
    std::string _switchMessageEn(int tag) const override;
};
