#pragma once

#include "engine/Ref.h"
#include "fish/Fish.h"

// A member's place in a school: its order and the fish.
class FormationPlace : public engine::Ref {
public:
    FormationPlace() = default;
    ~FormationPlace() override { engine::releaseAndClear(_fish); }
    FormationPlace(const FormationPlace&) = delete;
    FormationPlace& operator=(const FormationPlace&) = delete;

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
