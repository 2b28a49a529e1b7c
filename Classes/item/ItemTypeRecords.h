#pragma once

#include "engine/Array.h"
#include "item/Item.h"

// The index of the first record of the type in an array of records that all
// answer getType (ItemLoad, ItemBatch); npos when there is none.
template <typename Record>
unsigned indexOfFirstRecord(const engine::Array* records, Item::ITEM_TYPE type) {
    for (unsigned i = 0; i < records->count(); ++i) {
        if (static_cast<Record*>(records->objectAtIndex(i))->getType() == type) return i;
    }
    return engine::Array::npos;
}
