#pragma once

#include "engine/Array.h"
#include "fish/Fish.h"

// The ordered place lists of both school shapes. A list holds its places in
// the order of their numbers: the place at index i has order i + 1, the
// first being the leader's. `Box` is a place record with getOrder, setOrder,
// getFish and setFish.
namespace FormationPlaces {

template <typename Box>
Box* withOrder(const engine::Array* places, int order) {
    if (order < 1) return nullptr;
    auto* box = static_cast<Box*>(places->objectAtIndex(static_cast<unsigned>(order - 1)));
    return box && box->getOrder() == order ? box : nullptr;
}

template <typename Box>
Box* withFish(const engine::Array* places, const Fish* fish) {
    if (!fish) return nullptr;
    for (engine::Ref* object : *places) {
        auto* box = static_cast<Box*>(object);
        if (box->getFish() == fish) return box;
    }
    return nullptr;
}

// Numbers the places from `order` on again, so that the gap a removed place
// left closes and the members behind it move up.
template <typename Box>
void reOrder(const engine::Array* places, int order) {
    for (unsigned index = order > 1 ? static_cast<unsigned>(order - 1) : 0; index < places->count(); ++index) {
        static_cast<Box*>(places->objectAtIndex(index))->setOrder(static_cast<int>(index) + 1);
    }
}

// The place holding the fish lets it go and leaves the list, and the gap
// closes; the order it had, or 0 when no place holds the fish.
template <typename Box>
int remove(engine::Array* places, Fish* fish) {
    Box* box = withFish<Box>(places, fish);
    if (!box) {
        reOrder<Box>(places, 1);
        return 0;
    }
    const int order = box->getOrder();
    box->setFish(nullptr);
    places->removeObject(box);
    reOrder<Box>(places, order);
    return order;
}

// Every place lets its fish go; the list is emptied.
template <typename Box>
void removeAll(engine::Array* places) {
    for (engine::Ref* object : *places) static_cast<Box*>(object)->setFish(nullptr);
    places->removeAllObjects();
}

// A new array of the members in order.
template <typename Box>
engine::Array* fishes(const engine::Array* places) {
    engine::Array* members = engine::Array::createWithCapacity(places->count());
    for (engine::Ref* object : *places) {
        if (Fish* fish = static_cast<Box*>(object)->getFish()) members->addObject(fish);
    }
    return members;
}

}  // namespace FormationPlaces
