/*
 * Maps item types to batch nodes through a list of records searched by type. A record's hold on
 * its node ends when the record leaves the list and is destroyed.
 */
#include "item/ItemBatchManager.h"

#include "engine/Array.h"
#include "engine/draw/SpriteBatchNode.h"
#include "item/ItemBatch.h"
#include "item/ItemSpriteFrameManager.h"
#include "item/ItemTypeRecords.h"

namespace {
constexpr unsigned kBatchCapacity = 100;
}

ItemBatchManager::ItemBatchManager() : _itemBatchs(new engine::Array()) {}

ItemBatchManager::~ItemBatchManager() {
    engine::releaseAndClear(_itemBatchs);
}

engine::SpriteBatchNode* ItemBatchManager::getBatchNode(Item::ITEM_TYPE type) {
    const unsigned index = indexOfFirstRecord<ItemBatch>(_itemBatchs, type);
    if (index == engine::Array::npos) return nullptr;
    return static_cast<ItemBatch*>(_itemBatchs->objectAtIndex(index))->getBatchNode();
}

// No check is made for an existing record. A second one of the same type would stay hidden behind
// the first in every lookup until the first is removed.
engine::SpriteBatchNode* ItemBatchManager::createBatchNode(Item::ITEM_TYPE type) {
    engine::SpriteBatchNode* node =
        engine::SpriteBatchNode::create(ItemSpriteFrameManager::getSpriteSheetPng(type), kBatchCapacity);
    if (!node) return nullptr;
    auto* batch = new ItemBatch();
    batch->setType(type);
    batch->setBatchNode(node);
    _itemBatchs->addObject(batch);
    // The list now holds the record, so the reference from new is given up; otherwise removal
    // would never destroy it.
    batch->release();
    return node;
}

void ItemBatchManager::removeBatchNode(Item::ITEM_TYPE type) {
    const unsigned index = indexOfFirstRecord<ItemBatch>(_itemBatchs, type);
    if (index != engine::Array::npos) _itemBatchs->removeObjectAtIndex(index);
}

void ItemBatchManager::removeBatchNodeAll() {
    _itemBatchs->removeAllObjects();
}
