/*
 * Turns the ids in a sale answer into the live objects of the current water box. Each lookup reads
 * an id from the response, then walks the box's list and takes the first object that has it. For a
 * single fish or item, an unreadable id, a missing water box or an unmatched id gives null.
 */
#include <string>

#include "engine/Array.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

// Sale answers name the sold objects by id; they are looked up in the
// aquarium on screen (the friend's during a visit).

namespace {

// Sale answers list at most this many fish.
constexpr int kMaxSoldFishes = 10000;

WaterBox* shownWaterBox() {
    WaterBoxManager* manager = GameCore::sharedGameCore()->getWaterBoxManager();
    return manager ? manager->getCurrentWaterBox() : nullptr;
}

Fish* fishWithId(engine::Array* fishes, int id) {
    for (engine::Ref* object : *fishes) {
        auto* fish = static_cast<Fish*>(object);
        if (fish->getId() == id) return fish;
    }
    return nullptr;
}

}  // namespace

Fish* Player::getFishByJson(const JsonMap& response) {
    int fishId = 0;
    if (!readJsonInt(response, "fish_id", fishId)) return nullptr;
    WaterBox* waterBox = shownWaterBox();
    return waterBox ? fishWithId(waterBox->getFishes(), fishId) : nullptr;
}

engine::Array* Player::getFishesByJson(const JsonMap& response) {
    engine::Array* found = engine::Array::create();
    WaterBox* waterBox = shownWaterBox();
    // Without a water box the caller still gets an array, an empty one, so null needs no handling
    // here.
    if (!waterBox) return found;
    engine::Array* fishes = waterBox->getFishes();
    for (int i = 0; i < kMaxSoldFishes; ++i) {
        int fishId = 0;
        // The keys count up from sfs_did_0 and the first unreadable one ends the list: with 0, 1
        // and 3 present, only 0 and 1 are looked up. An id that matches no fish is skipped and the
        // loop goes on.
        if (!readJsonInt(response, "sfs_did_" + std::to_string(i), fishId)) break;
        if (Fish* fish = fishWithId(fishes, fishId)) found->addObject(fish);
    }
    return found;
}

Item* Player::getItemByJson(const JsonMap& response) {
    int itemId = 0;
    if (!readJsonInt(response, "item_id", itemId)) return nullptr;
    WaterBox* waterBox = shownWaterBox();
    if (!waterBox) return nullptr;
    for (engine::Ref* object : *waterBox->getItems()) {
        auto* item = static_cast<Item*>(object);
        if (item->getId() == itemId) return item;
    }
    return nullptr;
}
