/*
 * Keeps the summed sprite width in step with the list of places.
 */
#include "model/NumberBoxs.h"

#include <algorithm>

#include "engine/draw/Sprite.h"

namespace {

// A fish without a sprite counts as 0 wide.
float spriteWidth(Fish* fish) {
    engine::Sprite* sprite = fish->getSprite();
    return sprite ? sprite->getContentSize().width : 0.f;
}

}  // namespace

void NumberBoxs::addFish(Fish* fish) {
    if (!fish) return;
    auto* box = new NumberBox();
    _append(box, fish);
    box->release();
    _totalWidth += spriteWidth(fish);
}

void NumberBoxs::removeFish(Fish* fish) {
    // Must come before the base call, while placeOf can still find the fish.
    if (placeOf(fish)) _totalWidth = std::max(_totalWidth - spriteWidth(fish), 0.f);
    FormationPlaceList::removeFish(fish);
}

void NumberBoxs::removeAllFish() {
    FormationPlaceList::removeAllFish();
    _totalWidth = 0.f;
}
