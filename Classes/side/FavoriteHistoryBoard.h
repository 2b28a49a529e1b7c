#pragma once

#include <cstdint>

#include "side/FavoriteBoard.h"

// One like that an aquarium of the player received: who gave it, to which
// aquarium, and when.
class FavoriteHistoryBoard : public FavoriteBoard {
public:
    static FavoriteHistoryBoard* create(int lid);

    virtual int getLid() const { return _lid; }
    virtual void setLid(int lid) { _lid = lid; }
    virtual int getWaterBoxNo() const { return _waterBoxNo; }
    virtual void setWaterBoxNo(int waterBoxNo) { _waterBoxNo = waterBoxNo; }
    virtual int64_t getFavoTimestamp() const { return _favoTimestamp; }
    virtual void setFavoTimestamp(int64_t timestamp) { _favoTimestamp = timestamp; }
    void lock() override {}
    void unlock() override {}

private:
    explicit FavoriteHistoryBoard(int lid) : FavoriteBoard(kTypeHistory), _lid(lid) {}
    bool initBoard();

    int _lid;
    int _waterBoxNo = 0;
    int64_t _favoTimestamp = 0;
};
