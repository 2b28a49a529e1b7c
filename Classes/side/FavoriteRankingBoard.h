#pragma once

#include "side/FavoriteBoard.h"

// A place of a like ranking: the top three on the yellow frame with their
// medal, the others on the blue one.
class FavoriteRankingBoard : public FavoriteBoard {
public:
    static FavoriteRankingBoard* create(int index, int rank);

    virtual int getIndex() const { return _index; }
    virtual void setIndex(int index) { _index = index; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int rank) { _rank = rank; }
    virtual int getPoint() const { return _point; }
    virtual void setPoint(int point) { _point = point; }
    void lock() override {}
    void unlock() override {}

private:
    FavoriteRankingBoard(int index, int rank) : FavoriteBoard(kTypeRanking), _index(index), _rank(rank) {}
    bool initBoard();

    int _index;
    int _rank;
    int _point = 0;
};
