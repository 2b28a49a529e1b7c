#include "model/SameFishFormation.h"

void SameFishFormation::choiseFish(Fish* fish) {
    if (!fish) return;
    _addPlace(fish);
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
    const int order = _placeOrder(fish);
    if (order == 0) return false;
    // The school's hold on the fish may be the last one while it lets it go.
    fish->retain();
    _removePlace(fish);
    if (handBack) {
        _outFish(fish);
    } else {
        // Leaving the aquarium: the school neither steers it nor counts it any more.
        fish->stopSwim();
        fish->setFormation(false);
    }
    fish->release();
    if (order == 1) _masterFishMove();
    return true;
}

void SameFishFormation::dissolution() {
    for (int order = 1; order <= _placeCount(); ++order) {
        if (Fish* fish = _placeFish(order)) _outFish(fish);
    }
    _removeAllPlaces();
}
