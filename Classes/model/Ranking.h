#pragma once

#include "engine/Ref.h"

namespace engine {
class String;
}

// One row of the monthly like ranking, or of last month's result.
class Ranking : public engine::Ref {
public:
    Ranking() = default;
    ~Ranking() override;

    virtual int getIndex() const { return _index; }
    virtual void setIndex(int index) { _index = index; }
    virtual int getRank() const { return _rank; }
    virtual void setRank(int rank) { _rank = rank; }
    virtual int getMemberId() const { return _memberId; }
    virtual void setMemberId(int memberId) { _memberId = memberId; }
    virtual int getPoint() const { return _point; }
    virtual void setPoint(int point) { _point = point; }
    // Retained.
    virtual engine::String* getName() const { return _name; }
    virtual void setName(engine::String* name);
    // Total experience; the list shows the level it gives.
    virtual int getExp() const { return _exp; }
    virtual void setExp(int exp) { _exp = exp; }

private:
    int _index = 0;
    int _rank = 0;
    int _memberId = 0;
    int _point = 0;
    engine::String* _name = nullptr;
    int _exp = 0;
};
