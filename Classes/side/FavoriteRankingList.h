#pragma once

#include "side/FavoriteList.h"

// This month's like ranking or last month's result, from the like data the
// game core has just filled.
class FavoriteRankingList : public FavoriteList {
public:
    enum FavoriteRankingType { kTypeThisMonth = 0, kTypeLastMonth = 1 };

    static FavoriteRankingList* create(MenuButtonDelegate* delegate, FavoriteRankingType type);

    void generate(const JsonMap& response) override;
    FavoriteRankingType getRankingType() const { return _type; }

private:
    FavoriteRankingList(MenuButtonDelegate* delegate, FavoriteRankingType type) : _delegate(delegate), _type(type) {}

    MenuButtonDelegate* _delegate;  // not retained
    FavoriteRankingType _type;
};
