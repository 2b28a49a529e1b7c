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
    // An empty own set; current id 1.
    WaterBoxManager();
    ~WaterBoxManager() override;
    WaterBoxManager(const WaterBoxManager&) = delete;
    WaterBoxManager& operator=(const WaterBoxManager&) = delete;

    // Marks the set as a visited friend's; called before initData.
    WaterBoxManager* versionFriend();

    // Rebuilds the set from every "waterbox_%d" object of the answer, from
    // index 0 to the first missing one, each with its moss, its dropped
    // items (own set only), its light level and storage flag; the smallest
    // id becomes current (0 for an empty set).
    void initData(const JsonMap& response);

    // The aquariums in the order read.
    virtual engine::Array* getWaterboxes() { return _waterboxes; }
    // Fish or items dropped onto another aquarium wait for the edit-mode sync.
    virtual bool getWaitingWillMove() { return _waitingWillMove; }
    virtual void setWaitingWillMove(bool waiting) { _waitingWillMove = waiting; }
    // The aquarium with that id, or null.
    WaterBox* getWaterBox(int id);
    WaterBox* getCurrentWaterBox();
    // False, and no change, when the set has no such aquarium.
    bool switchWaterBox(int id);
    int count();
    void removeAll();

private:
    bool _friendVersion = false;
    int _currentWaterBoxId = 1;
    engine::Array* _waterboxes = nullptr;
    bool _waitingWillMove = false;
};
