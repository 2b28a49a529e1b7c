#include "model/FishHolder.h"

#include <algorithm>
#include <vector>

#include "engine/Array.h"
#include "model/FishGroup.h"
#include "model/FishHolderDelegate.h"

namespace {

uint64_t variantKey(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(type)) << 32) | static_cast<uint32_t>(kindType);
}

}  // namespace

FishHolder::FishHolder(FishHolderDelegate* delegate) : _delegate(delegate), _groupRowset(new engine::Array()) {}

FishHolder::~FishHolder() {
    engine::releaseAndClear(_groupRowset);
}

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
    std::stable_sort(ordered.begin(), ordered.end(), [](Fish* a, Fish* b) { return a->getId() < b->getId(); });
    engine::Array* fishes = engine::Array::createWithCapacity(_count);
    for (Fish* fish : ordered) fishes->addObject(fish);
    return fishes;
}

unsigned FishHolder::count() const {
    return _count;
}

void FishHolder::addRow(Fish* fish) {
    if (!fish) return;
    FishGroup* group = _group(fish->getFishType(), fish->getKindType());
    if (!group) {
        group = new FishGroup(fish->getFishType(), fish->getKindType());
        _groupRowset->addObject(group);
        group->release();
        _groupByVariant.emplace(variantKey(group->getType(), group->getKindType()), group);
    }
    group->add(fish);
    ++_count;
}

void FishHolder::removeRow(Fish* fish) {
    if (!fish) return;
    FishGroup* group = _group(fish->getFishType(), fish->getKindType());
    if (!group || !group->remove(fish)) return;
    --_count;
    if (group->count() > 0) return;
    _groupByVariant.erase(variantKey(group->getType(), group->getKindType()));
    _groupRowset->removeObject(group);
}

void FishHolder::removeAllRow() {
    _groupByVariant.clear();
    _groupRowset->removeAllObjects();
    _count = 0;
}

Fish* FishHolder::_selectId(int id, Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType) {
    FishGroup* group = _group(type, kindType);
    return group ? group->fishWithId(id) : nullptr;
}

FishGroup* FishHolder::_group(Fish::FISH_TYPE type, Fish::FISH_KIND_TYPE kindType) const {
    const auto found = _groupByVariant.find(variantKey(type, kindType));
    return found == _groupByVariant.end() ? nullptr : found->second;
}
