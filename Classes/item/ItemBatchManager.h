#pragma once

#include "engine/Ref.h"
#include "item/Item.h"

namespace engine {
class Array;
class SpriteBatchNode;
}  // namespace engine

// The batch nodes of one aquarium layer, one ItemBatch for each item type on
// screen, so that all items of a type are drawn together. The caller tests
// with getBatchNode before it creates one, and takes a node out of the
// display tree before it removes its record.
class ItemBatchManager : public engine::Ref {
public:
    ItemBatchManager();
    ~ItemBatchManager() override;
    ItemBatchManager(const ItemBatchManager&) = delete;
    ItemBatchManager& operator=(const ItemBatchManager&) = delete;

    // The node of the first record of the type, or null.
    engine::SpriteBatchNode* getBatchNode(Item::ITEM_TYPE type);
    // A new node on the type's sheet picture, room for 100 sprites, recorded
    // and returned (autoreleased; the caller adds it to the tree). Null, and
    // nothing recorded, when the picture is missing.
    engine::SpriteBatchNode* createBatchNode(Item::ITEM_TYPE type);
    // Drops the first record of the type and with it the record's hold on the node.
    void removeBatchNode(Item::ITEM_TYPE type);
    void removeBatchNodeAll();

    virtual engine::Array* getItemBatchs() { return _itemBatchs; }

private:
    engine::Array* _itemBatchs;  // owned
};
