/*
 * Keeps the members of a school as numbered places in one array, where order is index plus one.
 * _append() numbers a place from the current count, and removeFish() renumbers through reOrder(),
 * so lookups by order can index directly.
 */
#include "model/FormationPlaceList.h"

#include "engine/Array.h"
#include "model/FormationPlace.h"

FormationPlaceList::FormationPlaceList() : _places(new engine::Array()) {}

FormationPlaceList::~FormationPlaceList() {
    engine::releaseAndClear(_places);
}

void FormationPlaceList::_append(FormationPlace* place, Fish* fish) {
    place->setOrder(static_cast<int>(_places->count()) + 1);
    place->setFish(fish);
    _places->addObject(place);
}

void FormationPlaceList::removeFish(Fish* fish) {
    FormationPlace* place = placeOf(fish);
    if (!place) {
        reOrder(1);
        return;
    }
    // Read before the removal, which may destroy the place.
    const int order = place->getOrder();
    // Lets go of the fish even if something else still retains the place.
    place->setFish(nullptr);
    _places->removeObject(place);
    reOrder(order);
}

void FormationPlaceList::reOrder(int order) {
    // After order 3 of five leaves, counting starts at index 2 and the former places 4 and 5
    // become 3 and 4. Orders below 1 renumber the whole list.
    for (unsigned index = order > 1 ? static_cast<unsigned>(order - 1) : 0; index < _places->count(); ++index) {
        static_cast<FormationPlace*>(_places->objectAtIndex(index))->setOrder(static_cast<int>(index) + 1);
    }
}

unsigned FormationPlaceList::size() const {
    return _places->count();
}

FormationPlace* FormationPlaceList::placeAt(int order) const {
    // Order 0 would otherwise wrap to a huge unsigned index.
    if (order < 1) return nullptr;
    auto* place = static_cast<FormationPlace*>(_places->objectAtIndex(static_cast<unsigned>(order - 1)));
    return place && place->getOrder() == order ? place : nullptr;
}

FormationPlace* FormationPlaceList::placeOf(const Fish* fish) const {
    if (!fish) return nullptr;
    for (engine::Ref* object : *_places) {
        auto* place = static_cast<FormationPlace*>(object);
        if (place->getFish() == fish) return place;
    }
    return nullptr;
}

void FormationPlaceList::removeAllFish() {
    for (engine::Ref* object : *_places) static_cast<FormationPlace*>(object)->setFish(nullptr);
    _places->removeAllObjects();
}

engine::Array* FormationPlaceList::getFishs() const {
    engine::Array* members = engine::Array::createWithCapacity(_places->count());
    for (engine::Ref* object : *_places) {
        if (Fish* fish = static_cast<FormationPlace*>(object)->getFish()) members->addObject(fish);
    }
    return members;
}
