/*
 * Builds autoreleased records that hold their own reference to the batch node from setBatchNode
 * until the destructor, so the node lives at least as long as its record.
 */
#include "fish/FishBatch.h"

#include "engine/draw/SpriteBatchNode.h"

FishBatch* FishBatch::create(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind,
                             engine::SpriteBatchNode* batchNode) {
    auto* batch = new FishBatch();
    batch->setType(type);
    batch->setRank(rank);
    batch->setKindType(kind);
    batch->setBatchNode(batchNode);
    batch->autorelease();
    return batch;
}

FishBatch::~FishBatch() { engine::releaseAndClear(_batchNode); }

void FishBatch::setBatchNode(engine::SpriteBatchNode* batchNode) { engine::assignRetained(_batchNode, batchNode); }
