#pragma once

#include "model/InfoRow.h"

// A like-ranking reward: the ranked month, the place reached and the gold tickets given.
class FavoriteRankingRow : public InfoRow {
public:
    FavoriteRankingRow() = default;

    virtual int getYear() const { return _year; }
    virtual void setYear(int year) { _year = year; }
    virtual int getMonth() const { return _month; }
    virtual void setMonth(int month) { _month = month; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int rank) { _rank = rank; }
    virtual int getGoldTicket() const { return _goldTicket; }
    virtual void setGoldTicket(int goldTicket) { _goldTicket = goldTicket; }

private:
    int _year = 0;
    int _month = 0;
    int _rank = 0;
    int _goldTicket = 0;
};
