#pragma once

#include "engine/Ref.h"
#include "item/Item.h"

namespace engine {
class SpriteBatchNode;
}

// The batch node that draws every item of one type, retained.
class ItemBatch : public engine::Ref {
public:
    ItemBatch() = default;
    ~ItemBatch() override;
    ItemBatch(const ItemBatch&) = delete;
    ItemBatch& operator=(const ItemBatch&) = delete;

    virtual Item::ITEM_TYPE getType() { return _type; }
    virtual void setType(Item::ITEM_TYPE type) { _type = type; }
    virtual engine::SpriteBatchNode* getBatchNode() { return _batchNode; }
    // Retains the new node and lets go of the old one; the same node changes nothing.
    virtual void setBatchNode(engine::SpriteBatchNode* batchNode);

private:
    Item::ITEM_TYPE _type = 0;
    engine::SpriteBatchNode* _batchNode = nullptr;  // retained
};
