#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}
class WaterBox;

// The aquariums of one player, the signed-in player's own or a visited
// friend's, found by their server ids, with the current one, the liked
// marks and the flag that fish or items wait to move between aquariums.
class WaterBoxManager : public engine::Ref {
public:
    // A player owns at most nine aquariums; a longer list in an answer is cut.
    static constexpr int kMaxWaterBoxes = 9;

    // An empty own set; current id 1.
    WaterBoxManager();
    ~WaterBoxManager() override;
    WaterBoxManager(const WaterBoxManager&) = delete;
    WaterBoxManager& operator=(const WaterBoxManager&) = delete;

    // Marks the set as a friend's (no dropped stars or diamonds); returns it.
    WaterBoxManager* versionFriend();
    bool isFriendVersion() const { return _friendVersion; }

    // Rebuilds the set from every "waterbox_%d" object of the answer, from
    // index 0 to the first missing one, with their fish and items; the
    // smallest id becomes current (0 for an empty set); "favo_w_id_%d" mark
    // the liked ones. An object without an id or with an id already held is
    // skipped.
    void initData(const JsonMap& response);
    // Appends the aquarium of a purchase answer ("waterbox_0"); null when
    // there is none or its id is held already.
    WaterBox* buyData(const JsonMap& response);
    // A reload answer's moss, and stars and diamonds, for the aquariums held.
    void convertMosses(const JsonMap& response);
    void convertDropItems(const JsonMap& response);

    // The aquariums in the order read.
    virtual engine::Array* getWaterboxes() { return _waterboxes; }
    virtual bool getWaitingWillMove() { return _waitingWillMove; }
    virtual void setWaitingWillMove(bool waitingWillMove) { _waitingWillMove = waitingWillMove; }
    // The aquarium with that id, or null.
    WaterBox* getWaterBox(int id);
    WaterBox* getCurrentWaterBox();
    // False, and no change, when the set has no such aquarium.
    bool switchWaterBox(int id);
    int count();
    bool haveMoreThanOneWaterBox();
    // No more aquarium may be bought.
    bool fullWaterBox();
    // Aquariums whose pending storage flag is on.
    int boxFlagTmpOnCount();
    void removeAll();

    // After the answer that commits moves between aquariums: every aquarium
    // takes its fish, or items, from the answer and empties its incoming
    // list. Nothing happens with a single aquarium.
    void fishMovedReload(const JsonMap& response);
    void itemMovedReload(const JsonMap& response);

    // Every frame: the sparkle of each visible gold fish of the current aquarium follows its fish.
    void step();

private:
    // Each aquarium object of the answer whose id names a held aquarium, with that aquarium.
    void _forEachHeldWaterBox(const JsonMap& response, const std::function<void(WaterBox*, const JsonMap&)>& apply);
    // The aquarium object's id, when it has one not held yet.
    bool _newWaterBoxId(const JsonMap& object, int& id);
    // The answer's fish and item records naming one aquarium, in answer order.
    struct Records {
        std::vector<const JsonMap*> fish;
        std::vector<const JsonMap*> items;
    };
    using RecordsByWaterBox = std::unordered_map<int, Records>;
    // Reads every fish and item record once, sorted by the aquarium it names;
    // records naming none are left out, as each aquarium would skip them.
    static RecordsByWaterBox _recordsByWaterBox(const JsonMap& response);
    // The records naming the aquarium; empty when it has none.
    static const Records& _recordsOf(const RecordsByWaterBox& records, int waterBoxId);
    // `records`: the answer's records read out by aquarium, else null.
    WaterBox* _build(const JsonMap& object, const JsonMap& response, const RecordsByWaterBox* records = nullptr);

    bool _friendVersion = false;
    int _currentWaterBoxId = 1;
    engine::Array* _waterboxes = nullptr;
    bool _waitingWillMove = false;
};
