#pragma once

#include "model/InfoRow.h"

// A present: the diamonds and coins it gives (share, friend-code and titled presents).
class PresentRow : public InfoRow {
public:
    PresentRow() = default;

    virtual int getDiamond() const { return _diamond; }
    virtual void setDiamond(int diamond) { _diamond = diamond; }
    virtual int getCoin() const { return _coin; }
    virtual void setCoin(int coin) { _coin = coin; }

private:
    int _diamond = 0;
    int _coin = 0;
};
