/*
 * Holds the fish of one aquarium in groups by species and kind, and merges server records into
 * them. convert matches each record to a held fish or makes a new one, applies the record to
 * either, and returns just the new ones. A group comes with its first fish and goes with its last.
 * The group array holds the groups, the map only points at them, and the running count must follow
 * every add and removal.
 */
#include "model/FishHolder.h"

#include <algorithm>
#include <vector>

#include "Util/TToggleSprite.h"
#include "engine/Array.h"
#include "fish/FishFactory.h"
#include "fish/FishSpriteFrameManager.h"
#include "model/FishGroup.h"
#include "model/FishHolderDelegate.h"
#include "model/GameCore.h"
#include "network/JsonRecords.h"

namespace {

// One "fish_%d" record, as far as every record must carry it.
struct FishRecord {
    int id = 0;
    Fish::FISH_TYPE type = 0;
    Fish::FISH_KIND_TYPE kindType = 0;
    int64_t hungryTimestamp = 0;
    int hungryPercent = 0;
    int fullGrown = 0;
    int64_t fullGrownTimestamp = 0;
    int64_t shortestBornTimestamp = 0;
    int bornStep = 0;
    int lock = 0;
    int scaleType = 0;
};

// Stops at the first key that cannot be read, so `out` may be partly filled on false; the caller
// then skips the record.
bool readFishRecord(const JsonMap& record, FishRecord& out) {
    return readJsonInt(record, "fish_id", out.id) && readJsonInt(record, "fish_no", out.type) &&
           readJsonInt(record, "kind_type", out.kindType) &&
           readJsonInt64(record, "fish_hungry_percent_update_timestamp", out.hungryTimestamp) &&
           readJsonInt(record, "fish_hungry_percent", out.hungryPercent) &&
           readJsonInt(record, "fish_full_grown", out.fullGrown) &&
           readJsonInt64(record, "fish_full_grown_timestamp", out.fullGrownTimestamp) &&
           readJsonInt64(record, "fish_shortest_born_timestamp", out.shortestBornTimestamp) &&
           readJsonInt(record, "fish_born_step", out.bornStep) && readJsonInt(record, "fish_lock", out.lock) &&
           readJsonInt(record, "fish_scale_type", out.scaleType);
}

// The kind a fish made from the record holds: a species without a gold
// variant keeps the normal kind whatever the record says, so the record must
// find that fish again instead of making a new one on every answer.
Fish::FISH_KIND_TYPE drawnKind(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kindType) {
    return FishSpriteFrameManager::getEffectiveVariant(type, rank, kindType).kind;
}

// Runs for found and newly made fish alike. The parameter refreshes and the price calculations
// come last, so that they work from the record's values and not the earlier ones.
void applyRecord(Fish* fish, const FishRecord& record, int64_t now) {
    // Only a later hunger value replaces the one the fish counts down from.
    if (fish->getHungryPercentUpdateTimestampBase() < record.hungryTimestamp) {
        fish->setHungryPercentUpdateTimestampBase(record.hungryTimestamp);
        fish->setHungryPercentUpdateTimestamp(record.hungryTimestamp);
        fish->setHungryPercent(record.hungryPercent);
        fish->refreshHungryBar();
    }
    // Unlike hunger, these times are taken from each record, whether newer or not.
    fish->setFullGrownTimestamp(record.fullGrownTimestamp);
    fish->setShortestBornTimestamp(record.shortestBornTimestamp);
    if (record.fullGrown == 1) {
        fish->fullGrown();
    } else {
        fish->refreshFullGrown();
        fish->refreshFishSize();
    }
    // Works one way: a step other than 1 does nothing here.
    if (record.bornStep == 1) fish->born();
    if (TToggleSprite* lock = fish->getLock()) {
        if (record.lock == 1) {
            lock->on();
        } else {
            lock->off();
        }
    }
    fish->setScaleType(record.scaleType);
    fish->refreshHungryParam(now);
    fish->refreshGrowParam(now);
    fish->calculateSellPrice();
    fish->calculateDirectGrowDiamond();
}

}  // namespace

FishHolder::FishHolder(FishHolderDelegate* delegate) : _delegate(delegate), _groupRowset(new engine::Array()) {}

FishHolder::~FishHolder() {
    engine::releaseAndClear(_groupRowset);
}

// A new array on each call, group after group and in joining order within a group; changing it
// does not change the holder.
engine::Array* FishHolder::getRowset() {
    engine::Array* fishes = engine::Array::createWithCapacity(_count);
    for (engine::Ref* group : *_groupRowset) fishes->addObjectsFromArray(static_cast<FishGroup*>(group)->getRowset());
    return fishes;
}

engine::Array* FishHolder::getRowsetOrderBuy() {
    std::vector<Fish*> ordered;
    ordered.reserve(_count);
    for (engine::Ref* group : *_groupRowset) {
        for (engine::Ref* fish : *static_cast<FishGroup*>(group)->getRowset()) ordered.push_back(static_cast<Fish*>(fish));
    }
    // Orders by id, not by the buy timestamp. The stable sort leaves fish with equal ids in group
    // order.
    std::stable_sort(ordered.begin(), ordered.end(), [](Fish* a, Fish* b) { return a->getId() < b->getId(); });
    engine::Array* fishes = engine::Array::createWithCapacity(_count);
    for (Fish* fish : ordered) fishes->addObject(fish);
    return fishes;
}

unsigned FishHolder::count() const {
    return _count;
}

// The fish's species and kind choose its group and must not change while it is held, because
// removeRow looks the group up by them again.
void FishHolder::addRow(Fish* fish) {
    if (!fish) return;
    FishGroup* group = _group(fish->getFishType(), fish->getKindType());
    if (!group) {
        group = new FishGroup(fish->getFishType(), fish->getKindType());
        _groupRowset->addObject(group);
        // The array holds the group from here on, so the creating reference can go; the map gets a
        // plain pointer.
        group->release();
        _groupByVariant.emplace(FishGroup::variantKey(group->getType(), group->getKindType()), group);
    }
    group->add(fish);
    ++_count;
}

void FishHolder::removeRow(Fish* fish) {
    if (!fish) return;
    FishGroup* group = _group(fish->getFishType(), fish->getKindType());
    // A fish that is not held leaves the count as it was.
    if (!group || !group->remove(fish)) return;
    --_count;
    if (group->count() > 0) return;
    // The key comes from the group, as the fish may be gone after its removal. The map entry is
    // erased first, because taking the group out of the array may free it.
    _groupByVariant.erase(FishGroup::variantKey(group->getType(), group->getKindType()));
    _groupRowset->removeObject(group);
}

void FishHolder::removeAllRow() {
    // Cleared before the array, so that the map never points at freed groups.
    _groupByVariant.clear();
    _groupRowset->removeAllObjects();
    _count = 0;
}

Fish* FishHolder::_selectId(int id, Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType) {
    FishGroup* group = _group(type, kindType);
    return group ? group->fishWithId(id) : nullptr;
}

engine::Array* FishHolder::convert(const JsonMap& response) {
    // Checked here as well as in the overload, which saves collecting the records for nothing.
    if (!_delegate) return engine::Array::create();
    return convert(numberedJsonObjects(response, "fish_%d"));
}

engine::Array* FishHolder::convert(const std::vector<const JsonMap*>& records) {
    engine::Array* made = engine::Array::create();
    if (!_delegate) return made;
    const int waterBoxId = _delegate->delegate_getWaterBoxId();
    // Read once, so that the whole batch is measured against the same moment.
    const int64_t now = GameCore::sharedGameCore()->nowTimeStamp();
    for (const JsonMap* each : records) {
        const JsonMap& object = *each;
        int recordWaterBoxId = 0;
        FishRecord record;
        // An answer may carry fish of other aquariums; these are passed over before the full read.
        if (!readJsonInt(object, "c_w_b_i", recordWaterBoxId) || recordWaterBoxId != waterBoxId) continue;
        if (!readFishRecord(object, record)) continue;
        Fish::FISH_RANK rank = 0;
        // The rank is demanded only for making a fish. A held one is still updated without it.
        const bool hasRank = readJsonInt(object, "fish_rank", rank);
        // The record's own kind is tried first, then the kind such a fish really holds. If a
        // record says kind 1 but its species is drawn as kind 0, the first lookup misses and the
        // second finds the fish.
        Fish* fish = _selectId(record.id, record.type, record.kindType);
        const Fish::FISH_KIND_TYPE drawn = drawnKind(record.type, rank, record.kindType);
        if (!fish && drawn != record.kindType) fish = _selectId(record.id, record.type, drawn);
        if (!fish) {
            int64_t buyTimestamp = 0;
            if (!hasRank || !readJsonInt64(object, "fish_buy_timestamp", buyTimestamp)) continue;
            // The limit stops new fish only; later records of held fish are still applied, hence
            // continue and not break.
            if (_count >= kMaxFishes) continue;
            fish = FishFactory::createFish(record.type, rank, record.kindType);
            if (!fish) continue;
            // The id must be set before addRow, because the group indexes the fish by the id it
            // has on joining.
            fish->setId(record.id);
            fish->setBuyTimeStamp(buyTimestamp);
            addRow(fish);
            made->addObject(fish);
        }
        applyRecord(fish, record, now);
    }
    return made;
}

// The key puts the species in the upper 32 bits and the kind in the lower, so species 3 of kind 1
// is found under 12884901889. Null means no fish of that variant is held.
FishGroup* FishHolder::_group(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType) const {
    const auto found = _groupByVariant.find(FishGroup::variantKey(type, kindType));
    return found == _groupByVariant.end() ? nullptr : found->second;
}
