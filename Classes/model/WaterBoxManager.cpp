/*
 * Builds a player's aquariums from a server answer and keeps them in one array, looked up by id.
 * initData replaces the whole set, buyData appends to it, and the convert and reload methods only
 * update aquariums already held. Both ways of adding go through _build, which refuses an id that
 * is already there. When all aquariums are filled at once, the fish and item records are first
 * grouped by aquarium, so the answer is walked once instead of once per aquarium. The current
 * aquarium is stored as an id, not a pointer, so looking it up can give null.
 */
#include "model/WaterBoxManager.h"

#include <algorithm>

#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "model/FishGroup.h"
#include "model/FishHolder.h"
#include "model/ItemHolder.h"
#include "model/WaterBox.h"
#include "network/JsonRecords.h"

namespace {

const char* const kWaterBoxKey = "waterbox_%d";

}  // namespace

WaterBoxManager::WaterBoxManager() : _waterboxes(new engine::Array()) {}

WaterBoxManager::~WaterBoxManager() {
    engine::releaseAndClear(_waterboxes);
}

// Must be called before initData: _build reads the flag while it fills an aquarium, and drops
// already generated aren't taken back. Returning the set lets the call be chained to its creation.
WaterBoxManager* WaterBoxManager::versionFriend() {
    _friendVersion = true;
    return this;
}

void WaterBoxManager::initData(const JsonMap& response) {
    // Has to come first, because _build skips ids already held: old aquariums would stay and their
    // new data would be ignored.
    removeAll();
    // Every aquarium would walk all fish and item records: they are looked up in the answer once.
    const RecordsByWaterBox records = _recordsByWaterBox(response);
    forEachNumberedJsonObject(response, kWaterBoxKey, [&](const JsonMap& object) {
        _build(object, response, &records);
        // Ends the walk at nine aquariums held; objects that _build skipped don't use up a place.
        return count() < kMaxWaterBoxes;
    });
    _currentWaterBoxId = 0;
    bool first = true;
    for (engine::Ref* object : *_waterboxes) {
        const int id = static_cast<WaterBox*>(object)->getWaterBoxId();
        // The first id is taken as it is, since comparing it with the starting 0 would let 0 win.
        // Ids 7, 3, 5 give 7, then 3, then 3.
        _currentWaterBoxId = first ? id : std::min(_currentWaterBoxId, id);
        first = false;
    }
    NumberedJsonKeys keys("favo_w_id_%d");
    for (int index = 0;; ++index) {
        const std::string* key = keys.at(index);
        // The list ends at the first missing index. An entry that is there but can't be read is
        // passed over below, and an id not held is ignored.
        if (!key || !hasJsonKey(response, *key)) break;
        int id = 0;
        if (!readJsonInt(response, *key, id)) continue;
        if (WaterBox* waterBox = getWaterBox(id)) waterBox->setFavoriteStatus(true);
    }
}

WaterBox* WaterBoxManager::buyData(const JsonMap& response) {
    const JsonMap* object = findNumberedJsonObject(response, kWaterBoxKey, 0);
    // No grouped records are passed, so the one new aquarium picks its fish and items from the
    // whole answer. The current aquarium stays the same until switchWaterBox is called.
    return object ? _build(*object, response) : nullptr;
}

void WaterBoxManager::convertMosses(const JsonMap& response) {
    _forEachHeldWaterBox(response, [](WaterBox* waterBox, const JsonMap& object) { waterBox->convertMoss(object); });
}

void WaterBoxManager::convertDropItems(const JsonMap& response) {
    // The same rule as in _build: a friend's aquariums get no drops.
    if (_friendVersion) return;
    _forEachHeldWaterBox(response, [](WaterBox* waterBox, const JsonMap& object) { waterBox->convertDropItem(object); });
}

WaterBox* WaterBoxManager::getWaterBox(int id) {
    for (engine::Ref* object : *_waterboxes) {
        auto* waterBox = static_cast<WaterBox*>(object);
        if (waterBox->getWaterBoxId() == id) return waterBox;
    }
    return nullptr;
}

WaterBox* WaterBoxManager::getCurrentWaterBox() {
    return getWaterBox(_currentWaterBoxId);
}

bool WaterBoxManager::switchWaterBox(int id) {
    if (!getWaterBox(id)) return false;
    _currentWaterBoxId = id;
    return true;
}

int WaterBoxManager::count() {
    return static_cast<int>(_waterboxes->count());
}

bool WaterBoxManager::haveMoreThanOneWaterBox() {
    return count() > 1;
}

bool WaterBoxManager::fullWaterBox() {
    return count() >= kMaxWaterBoxes;
}

int WaterBoxManager::boxFlagTmpOnCount() {
    int on = 0;
    for (engine::Ref* object : *_waterboxes) on += static_cast<WaterBox*>(object)->getBoxFlagTmp() ? 1 : 0;
    return on;
}

// The current id is kept, so getCurrentWaterBox gives null until an aquarium with that id is held
// again.
void WaterBoxManager::removeAll() {
    _waterboxes->removeAllObjects();
}

void WaterBoxManager::fishMovedReload(const JsonMap& response) {
    if (!haveMoreThanOneWaterBox()) return;
    const RecordsByWaterBox records = _recordsByWaterBox(response);
    for (engine::Ref* object : *_waterboxes) {
        auto* waterBox = static_cast<WaterBox*>(object);
        waterBox->convertFish(_recordsOf(records, waterBox->getWaterBoxId()).fish);
        // The waiting fish are dropped only after the answer's fish have been taken over, as those
        // now stand for them.
        waterBox->getWillFishHolder()->removeAllRow();
    }
}

void WaterBoxManager::itemMovedReload(const JsonMap& response) {
    if (!haveMoreThanOneWaterBox()) return;
    const RecordsByWaterBox records = _recordsByWaterBox(response);
    for (engine::Ref* object : *_waterboxes) {
        auto* waterBox = static_cast<WaterBox*>(object);
        waterBox->convertItem(_recordsOf(records, waterBox->getWaterBoxId()).items);
        waterBox->getWillItemHolder()->removeAllRow();
    }
}

void WaterBoxManager::step() {
    WaterBox* current = getCurrentWaterBox();
    if (!current) return;
    // Straight through the groups: no array is made per frame.
    for (engine::Ref* group : *current->getFishGroups()) {
        for (engine::Ref* object : *static_cast<FishGroup*>(group)->getRowset()) {
            auto* fish = static_cast<Fish*>(object);
            // Other kinds are passed over before their effect is asked for, which keeps the work
            // per frame small.
            if (!Fish::isGoldKind(fish->getKindType())) continue;
            auto* sparkle = fish->getGoldEffect();
            if (sparkle && sparkle->isVisible() && fish->getSprite()) sparkle->setPosition(fish->getSprite()->getPosition());
        }
    }
}

void WaterBoxManager::_forEachHeldWaterBox(const JsonMap& response,
                                           const std::function<void(WaterBox*, const JsonMap&)>& apply) {
    forEachNumberedJsonObject(response, kWaterBoxKey, [&](const JsonMap& object) {
        int id = 0;
        // An object without a readable id, or with one not held, is skipped; returning true
        // afterwards lets the walk go on to the next object.
        if (WaterBox* waterBox = readJsonInt(object, "w_i", id) ? getWaterBox(id) : nullptr) apply(waterBox, object);
        return true;
    });
}

bool WaterBoxManager::_newWaterBoxId(const JsonMap& object, int& id) {
    return readJsonInt(object, "w_i", id) && !getWaterBox(id);
}

// The result holds pointers to the answer's records, not copies, so it must not outlive the
// answer. If three fish records name aquariums 4, 7 and 4, entry 4 lists the first and third,
// entry 7 the second.
WaterBoxManager::RecordsByWaterBox WaterBoxManager::_recordsByWaterBox(const JsonMap& response) {
    RecordsByWaterBox byWaterBox;
    int id = 0;
    for (const JsonMap* record : numberedJsonObjects(response, "fish_%d")) {
        if (readJsonInt(*record, "c_w_b_i", id)) byWaterBox[id].fish.push_back(record);
    }
    for (const JsonMap* record : numberedJsonObjects(response, "item_%d")) {
        if (readJsonInt(*record, "c_w_b_i", id)) byWaterBox[id].items.push_back(record);
    }
    return byWaterBox;
}

const WaterBoxManager::Records& WaterBoxManager::_recordsOf(const RecordsByWaterBox& records, int waterBoxId) {
    // Static, so the reference returned for an aquarium without records stays valid after the
    // call.
    static const Records none;
    const auto found = records.find(waterBoxId);
    return found == records.end() ? none : found->second;
}

WaterBox* WaterBoxManager::_build(const JsonMap& object, const JsonMap& response, const RecordsByWaterBox* records) {
    int id = 0;
    if (!_newWaterBoxId(object, id)) return nullptr;
    auto* waterBox = new WaterBox(object);
    _waterboxes->addObject(waterBox);
    // The array retained the aquarium, so giving up the reference from new leaves the set as its
    // owner. The returned pointer is good only while the set holds it.
    waterBox->release();
    waterBox->convertMoss(object);
    if (!_friendVersion) waterBox->convertDropItem(object);
    waterBox->convertLightDarkLevel(object);
    waterBox->convertBoxFlag(object);
    if (records) {
        const Records& own = _recordsOf(*records, waterBox->getWaterBoxId());
        waterBox->convertFish(own.fish);
        waterBox->convertItem(own.items);
    } else {
        waterBox->convertFish(response);
        waterBox->convertItem(response);
    }
    return waterBox;
}
