/*
 * Keeps friend rows in one array that is created with the holder and released with it; each edit
 * goes straight to that array, so getRowset() shows it at once.
 */
#include "model/FriendBaseHolder.h"

#include "engine/Array.h"
#include "model/FriendRow.h"

FriendBaseHolder::FriendBaseHolder() : _rowset(new engine::Array()) {}

FriendBaseHolder::~FriendBaseHolder() {
    engine::releaseAndClear(_rowset);
}

void FriendBaseHolder::addRow(FriendRow* row) {
    _rowset->addObject(row);
}

void FriendBaseHolder::insertRow(unsigned index, FriendRow* row) {
    _rowset->insertObject(row, index);
}

void FriendBaseHolder::removeRow(FriendRow* row) {
    _rowset->removeObject(row);
}

void FriendBaseHolder::removeAllRow() {
    _rowset->removeAllObjects();
}
