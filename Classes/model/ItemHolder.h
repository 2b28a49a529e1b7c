#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
}
class Item;

// The interior items of one aquarium, in the order they were added; the
// holder owns them.
class ItemHolder : public engine::Ref {
public:
    ItemHolder();
    ~ItemHolder() override;
    ItemHolder(const ItemHolder&) = delete;
    ItemHolder& operator=(const ItemHolder&) = delete;

    // The holder's own array, not a copy.
    engine::Array* getRowset() { return _rowset; }
    void addRow(Item* item);
    // An item not in the list changes nothing.
    void removeRow(Item* item);
    void removeAllRow();

private:
    engine::Array* _rowset = nullptr;
};
