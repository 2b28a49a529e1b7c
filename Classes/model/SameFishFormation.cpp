/*
 * Handles membership for the schools of one species and kind, on whichever place list the subclass
 * supplies. choiseFish seats a fish, execute starts the leader once, and removeFish and outFish
 * share _leave, differing in how the fish is let go.
 */
#include "model/SameFishFormation.h"

#include "model/FormationPlace.h"
#include "model/FormationPlaceList.h"

void SameFishFormation::choiseFish(Fish* fish) {
    if (!fish) return;
    _placeList()->addFish(fish);
    _inFish(fish);
}

void SameFishFormation::execute() {
    if (_started) return;
    _masterFishMove();
    _started = true;
}

bool SameFishFormation::removeFish(Fish* fish) {
    return _leave(fish, false);
}

bool SameFishFormation::outFish(Fish* fish) {
    return _leave(fish, true);
}

bool SameFishFormation::_leave(Fish* fish, bool handBack) {
    if (!fish || fish->getFishType() != _fishType || fish->getKindType() != _kindType) return false;
    FormationPlace* place = _placeList()->placeOf(fish);
    if (!place) return false;
    // Read before the removal, while the place is still there.
    const int order = place->getOrder();
    // The school's hold on the fish may be the last one while it lets it go.
    fish->retain();
    _placeList()->removeFish(fish);
    if (handBack) {
        _outFish(fish);
    } else {
        // Leaving the aquarium: the school neither steers it nor counts it any more.
        fish->stopSwim();
        fish->setFormation(false);
    }
    fish->release();
    // The leader has left, so the fish that now stands first needs a leg of its own; in an empty
    // school the call does nothing.
    if (order == 1) _masterFishMove();
    return true;
}

void SameFishFormation::dissolution() {
    // The list is emptied only after the loop, so the orders don't shift while the members are let
    // go.
    for (int order = 1; order <= _memberCount(); ++order) {
        if (Fish* fish = _member(order)) _outFish(fish);
    }
    _placeList()->removeAllFish();
}

engine::Array* SameFishFormation::getFishs() {
    return _placeList()->getFishs();
}

Fish* SameFishFormation::_member(int order) {
    FormationPlace* place = _placeList()->placeAt(order);
    return place ? place->getFish() : nullptr;
}

int SameFishFormation::_memberCount() {
    return static_cast<int>(_placeList()->size());
}
