#pragma once

#include "engine/Ref.h"

// The player's currency: free and purchased coins, free and purchased
// diamonds, gold tickets. Plain values; the player adds the parts and holds
// the limits where it adds to them.
class Money : public engine::Ref {
public:
    Money() = default;

    int getGold() const { return _gold; }
    void setGold(int gold) { _gold = gold; }
    int getDiamond() const { return _diamond; }
    void setDiamond(int diamond) { _diamond = diamond; }
    int getGoldTicket() const { return _goldTicket; }
    void setGoldTicket(int goldTicket) { _goldTicket = goldTicket; }
    int getBuyGold() const { return _buyGold; }
    void setBuyGold(int buyGold) { _buyGold = buyGold; }
    int getBuyDiamond() const { return _buyDiamond; }
    void setBuyDiamond(int buyDiamond) { _buyDiamond = buyDiamond; }

private:
    int _gold = 0;
    int _diamond = 0;
    int _goldTicket = 0;
    int _buyGold = 0;
    int _buyDiamond = 0;
};
