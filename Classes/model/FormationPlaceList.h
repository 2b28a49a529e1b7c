#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class Fish;
class FormationPlace;

// The places of a school in the order of their numbers: the place at index i
// has order i + 1, the first being the leader's.
class FormationPlaceList : public engine::Ref {
public:
    FormationPlaceList();
    ~FormationPlaceList() override;
    FormationPlaceList(const FormationPlaceList&) = delete;
    FormationPlaceList& operator=(const FormationPlaceList&) = delete;

    // The fish takes the place after the last; the first one added leads.
    virtual void addFish(Fish* fish) = 0;
    // The place holding the fish lets it go and leaves; the members behind
    // it move up. A fish without a place changes nothing.
    virtual void removeFish(Fish* fish);
    // Numbers the places from `order` on again, closing the gap a removed place left.
    void reOrder(int order);
    unsigned size() const;
    // The place with that order, or holding that fish; null when none.
    FormationPlace* placeAt(int order) const;
    FormationPlace* placeOf(const Fish* fish) const;
    // Every place lets its fish go; the list is emptied.
    virtual void removeAllFish();
    // A new array of the members in order.
    engine::Array* getFishs() const;

protected:
    // Appends the place, holding the fish, with the next order.
    void _append(FormationPlace* place, Fish* fish);

    engine::Array* _places = nullptr;
};
