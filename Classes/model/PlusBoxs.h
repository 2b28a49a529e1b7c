#pragma once

#include "model/FormationPlaceList.h"
#include "model/PlusBox.h"

// The places of a plus school in the order the members joined, and how far
// beyond the screen edge the leader swims before it turns.
class PlusBoxs : public FormationPlaceList {
public:
    virtual float getReturnDistance() { return _returnDistance; }
    virtual void setReturnDistance(float returnDistance) { _returnDistance = returnDistance; }

    // The first fish leads; every later one gets an offset from the leader
    // drawn in an area that grows with the school, clear of the members
    // where a few draws allow. Sets the return distance by the school's size.
    // Departures keep the others' offsets and the return distance.
    void addFish(Fish* fish) override;
    PlusBox* getPlusBox(int order) const { return static_cast<PlusBox*>(placeAt(order)); }
    PlusBox* getPlusBox(Fish* fish) const { return static_cast<PlusBox*>(placeOf(fish)); }

private:
    // The draw lands on a member's sprite (content size around its position).
    bool _collides(float x, float y) const;

    float _returnDistance = 0.f;
};
