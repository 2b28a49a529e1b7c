/*
 * Keeps one array of records and finds a node by scanning it for an equal type, rank and kind.
 * Lookup and removal both go through _indexOf, so they agree on which record a triple means.
 * createBatchNode appends without searching; a second call for the same triple leaves two records,
 * of which the older one is found.
 */
#include "fish/FishBatchManager.h"

#include <string>

#include "engine/Array.h"
#include "engine/draw/SpriteBatchNode.h"
#include "fish/FishBatch.h"
#include "fish/FishSpriteFrameManager.h"

namespace {
constexpr unsigned kBatchCapacity = 100;
}  // namespace

FishBatchManager* FishBatchManager::create() {
    auto* manager = new FishBatchManager();
    manager->autorelease();
    return manager;
}

// This retain keeps the array for the manager's lifetime and is matched by the release in the
// destructor.
FishBatchManager::FishBatchManager() : _fishBatchs(engine::Array::create()) { _fishBatchs->retain(); }

FishBatchManager::~FishBatchManager() { _fishBatchs->release(); }

int FishBatchManager::_indexOf(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const {
    for (unsigned index = 0; index < _fishBatchs->count(); ++index) {
        const auto* batch = static_cast<const FishBatch*>(_fishBatchs->objectAtIndex(index));
        if (batch->getType() == type && batch->getRank() == rank && batch->getKindType() == kind) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

engine::SpriteBatchNode* FishBatchManager::getBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                        Fish::FISH_KIND_TYPE kind) const {
    const int index = _indexOf(type, rank, kind);
    // The -1 must be caught before the cast below, which would turn it into a huge unsigned index.
    if (index < 0) return nullptr;
    return static_cast<FishBatch*>(_fishBatchs->objectAtIndex(static_cast<unsigned>(index)))->getBatchNode();
}

engine::SpriteBatchNode* FishBatchManager::createBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                           Fish::FISH_KIND_TYPE kind) {
    const std::string picture = FishSpriteFrameManager::getSpriteSheetPng(type, rank, kind);
    engine::SpriteBatchNode* node = picture.empty() ? nullptr : engine::SpriteBatchNode::create(picture, kBatchCapacity);
    // A node that could not be made is not recorded: the layer asks again on its next fish instead of
    // piling up empty records.
    if (node) _fishBatchs->addObject(FishBatch::create(type, rank, kind, node));
    return node;
}

void FishBatchManager::removeBatchNode(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    const int index = _indexOf(type, rank, kind);
    // Later records move down one place, so an index from _indexOf does not outlast a removal.
    // With two records of one triple, the second becomes the one getBatchNode finds.
    if (index >= 0) _fishBatchs->removeObjectAtIndex(static_cast<unsigned>(index));
}

void FishBatchManager::removeBatchNodeAll() { _fishBatchs->removeAllObjects(); }
