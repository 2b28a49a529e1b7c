#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class Fish;
class FormationDelegate;

// The shape of a school.
enum FORMATION_TYPE {
    FORMATION_TYPE_STRAIGHT = 0,
    FORMATION_TYPE_PLUS = 2,
};

// A school of fish. Its members do not swim on their own: the school stops
// them when they join, steers its leader and places the others every frame,
// and hands a member that leaves back to free swimming.
class Formation : public engine::Ref {
public:
    Formation(FormationDelegate* delegate, FORMATION_TYPE formationType)
        : _delegate(delegate), _formationType(formationType) {}

    virtual FORMATION_TYPE getFormationType() { return _formationType; }
    // Admits a fish.
    virtual void choiseFish(Fish* fish) = 0;
    // Starts the school; a started school ignores it.
    virtual void execute() = 0;
    // One frame of movement.
    virtual void step() = 0;
    // Enough members are left to go on.
    virtual bool canStillExist() = 0;
    // The fish leaves the aquarium: out of its place, not handed back to free
    // swimming. False when it is not a member.
    virtual bool removeFish(Fish* fish) = 0;
    // The fish leaves and swims freely again. False when it is not a member.
    virtual bool outFish(Fish* fish) = 0;
    // Every member swims freely again; the school is empty afterwards.
    virtual void dissolution() = 0;
    // A new array of the members in place order.
    virtual engine::Array* getFishs() = 0;

protected:
    void _inFish(Fish* fish);
    void _outFish(Fish* fish);

    FormationDelegate* _delegate = nullptr;  // the manager, not retained
    bool _started = false;

private:
    FORMATION_TYPE _formationType;
};
