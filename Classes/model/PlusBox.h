#pragma once

#include "model/FormationPlace.h"

// A member's place in a plus school: its offset from the leader.
class PlusBox : public FormationPlace {
public:
    // Points from the leader's position; 0 for the leader.
    virtual float getTargetX() { return _targetX; }
    virtual void setTargetX(float targetX) { _targetX = targetX; }
    virtual float getTargetY() { return _targetY; }
    virtual void setTargetY(float targetY) { _targetY = targetY; }

private:
    float _targetX = 0.f;
    float _targetY = 0.f;
};
