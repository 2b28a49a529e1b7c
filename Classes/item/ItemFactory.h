#pragma once

#include <vector>

#include "item/Item.h"
#include "network/JsonMap.h"

namespace engine {
class Array;
}

// The only builder of items: the species class of a type with its sheet
// loaded, and the items of one aquarium from the "item_%d" records of an
// answer. No state.
class ItemFactory {
public:
    // A new autoreleased item of the type's species, started at its default
    // place; null for a type outside 1 to 316 (no sheet is loaded then) or
    // when the sheet lacks the species' first frame.
    static Item* createItem(Item::ITEM_TYPE type);
    // A new autoreleased array of new autoreleased items, one for each usable
    // record of the aquarium, in record order, read from "item_0" up to the
    // first index that is missing. A record is used when it is an object
    // whose "c_w_b_i" is the aquarium id and whose "item_id" and "item_no"
    // are numbers, and its type can be made; any other record is skipped.
    // Optional keys that are not numbers count as missing.
    static engine::Array* createRowset(int aquariumId, const JsonMap& response);
    // The same from the "item_%d" objects already read out of the answer, in order.
    static engine::Array* createRowset(int aquariumId, const std::vector<const JsonMap*>& records);

    ItemFactory() = delete;
};
