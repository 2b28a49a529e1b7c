#pragma once

#include "engine/Ref.h"
#include "fish/Fish.h"

// A member's place in a straight school.
class NumberBox : public engine::Ref {
public:
    NumberBox() = default;
    ~NumberBox() override { engine::releaseAndClear(_fish); }
    NumberBox(const NumberBox&) = delete;
    NumberBox& operator=(const NumberBox&) = delete;

    // 1 is the leader, then 2, 3 and so on without gaps.
    virtual int getOrder() { return _order; }
    virtual void setOrder(int order) { _order = order; }
    // Retained.
    virtual Fish* getFish() { return _fish; }
    virtual void setFish(Fish* fish) { engine::assignRetained(_fish, fish); }

private:
    int _order = 0;
    Fish* _fish = nullptr;
};
