// The fish of a sign-in answer's aquariums from its "fish_%d" records: the
// aquarium set is built from the answer (each holder making its fish), then
// every holder reads the same records again, which must find the fish it
// made instead of making them twice. Every other fish is then taken out of
// its aquarium (and school), and the answer read as the one that commits
// moves between aquariums brings back exactly those. A friend's set reads
// the answer once more.
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Array.h"
#include "fish/Fish.h"
#include "model/FishHolder.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

// The holder's count is what its groups hold, within its bound, and its buying order is by id.
void checkFishes(WaterBox* waterBox) {
    engine::Array* fishes = waterBox->getFishes();
    const unsigned count = static_cast<unsigned>(waterBox->getFishHolderCount());
    if (fishes->count() != count || count > FishHolder::kMaxFishes) std::abort();
    int lastId = 0;
    bool first = true;
    for (engine::Ref* object : *waterBox->getFishesOrderBuy()) {
        const int id = static_cast<Fish*>(object)->getId();
        if (!first && id < lastId) std::abort();
        lastId = id;
        first = false;
    }
}

void readTwice(WaterBoxManager* waterBoxes, const JsonMap& answer) {
    waterBoxes->initData(answer);
    for (engine::Ref* object : *waterBoxes->getWaterboxes()) {
        auto* waterBox = static_cast<WaterBox*>(object);
        checkFishes(waterBox);
        if (waterBox->convertFish(answer)->count() != 0) std::abort();
        checkFishes(waterBox);
    }
}

void removeAndReadAgain(WaterBoxManager* waterBoxes, const JsonMap& answer) {
    std::vector<int> counts;
    for (engine::Ref* object : *waterBoxes->getWaterboxes()) {
        auto* waterBox = static_cast<WaterBox*>(object);
        counts.push_back(waterBox->getFishHolderCount());
        engine::Array* fishes = waterBox->getFishes();
        for (unsigned i = 0; i < fishes->count(); i += 2) waterBox->removeFish(static_cast<Fish*>(fishes->objectAtIndex(i)));
    }
    if (waterBoxes->haveMoreThanOneWaterBox()) {
        waterBoxes->fishMovedReload(answer);
    } else {
        for (engine::Ref* object : *waterBoxes->getWaterboxes()) static_cast<WaterBox*>(object)->convertFish(answer);
    }
    std::size_t index = 0;
    for (engine::Ref* object : *waterBoxes->getWaterboxes()) {
        auto* waterBox = static_cast<WaterBox*>(object);
        if (waterBox->getFishHolderCount() != counts[index++]) std::abort();
        checkFishes(waterBox);
    }
}

}  // namespace

CORALUNE_FUZZ_TARGET {
    JsonMap answer;
    if (!fuzzsupport::parseAnswer(data, size, answer)) return;
    GameCore::sharedGameCore();
    auto* own = new WaterBoxManager();
    readTwice(own, answer);
    removeAndReadAgain(own, answer);
    own->release();
    auto* visited = new WaterBoxManager();
    readTwice(visited->versionFriend(), answer);
    visited->release();
}
