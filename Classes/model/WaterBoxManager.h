#pragma once

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class WaterBox;

// The aquariums of one player, found by their server ids, with the current
// one. So far the set is built from the answer's aquarium objects alone;
// their fish, items and moss join it with the aquarium model.
class WaterBoxManager : public engine::Ref {
public:
    // An empty set; current id 1.
    WaterBoxManager();
    ~WaterBoxManager() override;
    WaterBoxManager(const WaterBoxManager&) = delete;
    WaterBoxManager& operator=(const WaterBoxManager&) = delete;

    // Rebuilds the set from every "waterbox_%d" object of the answer, from
    // index 0 to the first missing one; the smallest id becomes current (0
    // for an empty set).
    void initData(const JsonMap& response);

    // The aquariums in the order read.
    virtual engine::Array* getWaterboxes() { return _waterboxes; }
    // The aquarium with that id, or null.
    WaterBox* getWaterBox(int id);
    WaterBox* getCurrentWaterBox();
    // False, and no change, when the set has no such aquarium.
    bool switchWaterBox(int id);
    int count();
    void removeAll();

private:
    int _currentWaterBoxId = 1;
    engine::Array* _waterboxes = nullptr;
};
