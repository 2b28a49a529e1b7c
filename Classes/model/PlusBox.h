#pragma once

#include "engine/Ref.h"
#include "fish/Fish.h"

// A member's place in a plus school: its offset from the leader.
class PlusBox : public engine::Ref {
public:
    PlusBox() = default;
    ~PlusBox() override { engine::releaseAndClear(_fish); }
    PlusBox(const PlusBox&) = delete;
    PlusBox& operator=(const PlusBox&) = delete;

    // 1 is the leader, then 2, 3 and so on without gaps.
    virtual int getOrder() { return _order; }
    virtual void setOrder(int order) { _order = order; }
    // Retained.
    virtual Fish* getFish() { return _fish; }
    virtual void setFish(Fish* fish) { engine::assignRetained(_fish, fish); }
    // Points from the leader's position; 0 for the leader.
    virtual float getTargetX() { return _targetX; }
    virtual void setTargetX(float targetX) { _targetX = targetX; }
    virtual float getTargetY() { return _targetY; }
    virtual void setTargetY(float targetY) { _targetY = targetY; }

private:
    int _order = 0;
    Fish* _fish = nullptr;
    float _targetX = 0.f;
    float _targetY = 0.f;
};
