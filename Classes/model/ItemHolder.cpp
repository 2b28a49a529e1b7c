/*
 * Owns the array behind an item list; adding, removing and emptying pass straight through to it,
 * with no other state.
 */
#include "model/ItemHolder.h"

#include "engine/Array.h"
#include "item/Item.h"

ItemHolder::ItemHolder() : _rowset(new engine::Array()) {}

ItemHolder::~ItemHolder() {
    engine::releaseAndClear(_rowset);
}

void ItemHolder::addRow(Item* item) {
    _rowset->addObject(item);
}

void ItemHolder::removeRow(Item* item) {
    _rowset->removeObject(item);
}

void ItemHolder::removeAllRow() {
    _rowset->removeAllObjects();
}
