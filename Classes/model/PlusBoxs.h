#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class Fish;
class PlusBox;

// The places of a plus school in the order the members joined, and how far
// beyond the screen edge the leader swims before it turns.
class PlusBoxs : public engine::Ref {
public:
    PlusBoxs();
    ~PlusBoxs() override;
    PlusBoxs(const PlusBoxs&) = delete;
    PlusBoxs& operator=(const PlusBoxs&) = delete;

    virtual float getReturnDistance() { return _returnDistance; }
    virtual void setReturnDistance(float returnDistance) { _returnDistance = returnDistance; }

    // The first fish leads; every later one gets an offset from the leader
    // drawn in an area that grows with the school, clear of the members
    // where a few draws allow. Sets the return distance by the school's size.
    void addFish(Fish* fish);
    // The fish's place goes and the members behind it move up; the others
    // keep their offsets.
    void removeFish(Fish* fish);
    void reOrder(int order);
    unsigned size() const;
    // The place with that order, or holding that fish; null when none.
    PlusBox* getPlusBox(int order);
    PlusBox* getPlusBox(Fish* fish);
    void removeAllFish();
    // A new array of the members in order.
    engine::Array* getFishs();

private:
    // The draw lands on a member's sprite (content size around its position).
    bool _collides(float x, float y) const;

    engine::Array* _places = nullptr;
    float _returnDistance = 0.f;
};
