#pragma once

#include "item/Item.h"

// The item sprite sheets. So far only their names: "sheet_item_" + the
// type's sheet key, as ".png" and ".plist".
class ItemSpriteFrameManager {
public:
    // The packaged picture name of the type's sheet; "" outside 1 to 316.
    // The text lives for the whole run.
    static const char* getPngName(Item::ITEM_TYPE type);
    // The frame list of the same sheet.
    static const char* getPlistName(Item::ITEM_TYPE type);

    ItemSpriteFrameManager() = delete;
};
