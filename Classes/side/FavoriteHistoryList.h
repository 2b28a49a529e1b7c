#pragma once

#include "side/FavoriteList.h"

// The likes the player's aquariums received, newest first as the answer
// lists them under "favo_h_%d".
class FavoriteHistoryList : public FavoriteList {
public:
    static FavoriteHistoryList* create(MenuButtonDelegate* delegate);

    void generate(const JsonMap& response) override;
    // Relation changes do not change this list.
    void reload(int memberId);
    void reloadAll();

private:
    explicit FavoriteHistoryList(MenuButtonDelegate* delegate) : _delegate(delegate) {}

    MenuButtonDelegate* _delegate;  // not retained
};
