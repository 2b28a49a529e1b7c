/*
 * Creates the shared batch node of a list and empties the list for a rebuild while keeping that
 * node.
 */
#include "side/RowBatch.h"

#include "engine/Array.h"
#include "engine/Node.h"
#include "engine/draw/SpriteBatchNode.h"

namespace {
constexpr char kSheetTexture[] = "sheet_info.png";
constexpr unsigned kBatchCapacity = 130;
}  // namespace

namespace RowBatch {

engine::SpriteBatchNode* addTo(engine::Node* list) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(kSheetTexture, kBatchCapacity);
    if (batch) list->addChild(batch);
    return batch;
}

void clear(engine::Node* list, engine::SpriteBatchNode* batch) {
    // Walks a copy, because removing children changes the list's own array during the loop.
    engine::Array* children = engine::Array::createWithArray(list->getChildren());
    for (engine::Ref* child : *children) {
        // With a null batch nothing matches, so every child goes.
        if (child != batch) list->removeChild(static_cast<engine::Node*>(child), true);
    }
    if (batch) batch->removeAllChildrenWithCleanup(true);
}

}  // namespace RowBatch
