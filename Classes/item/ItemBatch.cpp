/*
 * Swaps and finally releases the retained batch node, keeping its reference count balanced.
 */
#include "item/ItemBatch.h"

#include "engine/draw/SpriteBatchNode.h"

ItemBatch::~ItemBatch() {
    engine::releaseAndClear(_batchNode);
}

void ItemBatch::setBatchNode(engine::SpriteBatchNode* batchNode) {
    engine::assignRetained(_batchNode, batchNode);
}
