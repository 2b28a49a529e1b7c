#pragma once

#include "model/InfoRow.h"

// A login-bonus mail: the bonus rank and the login count it rewards.
class InfoLoginBonusRow : public InfoRow {
public:
    InfoLoginBonusRow() = default;

    virtual int getRank() const { return _rank; }
    virtual void setRank(int rank) { _rank = rank; }
    virtual int getCount() const { return _count; }
    virtual void setCount(int count) { _count = count; }

private:
    int _rank = 1;
    int _count = 1;
};
