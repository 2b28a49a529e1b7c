/*
 * Keeps the fish of one group twice: in an array that gives the order and holds them, and in a map
 * from id to fish that holds nothing and only speeds up the lookup. add and remove change both
 * together. When two fish share an id, the map points at the one that came first.
 */
#include "model/FishGroup.h"

#include <algorithm>
#include <iterator>

#include "engine/Array.h"

namespace {

// The species that never swim in schools, in ascending order.
const Fish::FISH_TYPE kSolitarySpecies[] = {3,   6,   25,  26,  45,  50,  56,  60,  62,  65,  72,  73,
                                            79,  90,  93,  95,  106, 110, 112, 114, 120, 127, 130, 134,
                                            138, 144, 146, 150, 154, 156, 160, 170, 174, 177, 183, 213};

}  // namespace

FishGroup::FishGroup(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType)
    : _type(type), _kindType(kindType), _rowset(new engine::Array()) {}

FishGroup::~FishGroup() {
    engine::releaseAndClear(_rowset);
}

bool FishGroup::possibleFormation() {
    // The binary search needs the table in ascending order; a species entered out of place could
    // be missed.
    return !std::binary_search(std::begin(kSolitarySpecies), std::end(kSolitarySpecies), _type);
}

engine::Array* FishGroup::getRowsetTargetPossibleFormation() {
    engine::Array* candidates = engine::Array::create();
    for (engine::Ref* object : *_rowset) {
        auto* fish = static_cast<Fish*>(object);
        if (fish->getHungryPercent() >= 75 && !fish->getFormation() && !fish->getParing()) candidates->addObject(fish);
    }
    return candidates;
}

void FishGroup::add(Fish* fish) {
    if (!fish) return;
    _rowset->addObject(fish);
    // emplace leaves an existing entry alone, so a later fish with the same id does not displace
    // the first.
    _fishById.emplace(fish->getId(), fish);
}

bool FishGroup::remove(Fish* fish) {
    const unsigned index = _rowset->indexOfObject(fish);
    if (index == engine::Array::npos) return false;
    const int id = fish->getId();
    const auto indexed = _fishById.find(id);
    // Only the fish the map points at may clear the entry; taking out the second of two with one
    // id leaves the first findable.
    const bool wasIndexed = indexed != _fishById.end() && indexed->second == fish;
    if (wasIndexed) _fishById.erase(indexed);
    // Keeps the fish alive until the end, as the array may hold its last reference.
    fish->retain();
    _rowset->removeObjectAtIndex(index);
    if (wasIndexed) {
        // Another fish of the group with that id (the list may hold one twice) takes its place.
        for (engine::Ref* object : *_rowset) {
            auto* other = static_cast<Fish*>(object);
            if (other->getId() == id) {
                _fishById.emplace(id, other);
                break;
            }
        }
    }
    fish->release();
    return true;
}

Fish* FishGroup::fishWithId(int id) const {
    const auto found = _fishById.find(id);
    return found == _fishById.end() ? nullptr : found->second;
}

unsigned FishGroup::count() const {
    return _rowset->count();
}
