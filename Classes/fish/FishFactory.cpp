/*
 * Turns a type, rank and kind into a ready fish, checking the type before any sheet is loaded.
 */
#include "fish/FishFactory.h"

#include "fish/FishSpeciesConstructors.h"
#include "fish/FishSpriteFrameManager.h"

Fish* FishFactory::createFish(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    if (!FishSpeciesConstructors::exists(type)) return nullptr;
    FishSpriteFrameManager* sheets = FishSpriteFrameManager::sharedInstance();
    // Loading comes before construction because the getSprite check below depends on the sheet's
    // first frame.
    if (!sheets->hasLoadSpriteFrame(type, rank, kind)) sheets->loadSpriteFrame(type, rank, kind);
    Fish* fish = FishSpeciesConstructors::construct(type, rank, kind);
    if (!fish) return nullptr;
    // Without its first frame the fish has nothing to show or to measure.
    if (!fish->getSprite() || !fish->init()) {
        // Not autoreleased yet, so the reference from construct is dropped by hand.
        fish->release();
        return nullptr;
    }
    fish->autorelease();
    return fish;
}
