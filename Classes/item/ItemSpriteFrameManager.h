#pragma once

#include <string>

#include "engine/Ref.h"
#include "item/Item.h"

namespace engine {
class Array;
}

// The item sprite sheets: their names ("sheet_item_" + the type's sheet key,
// as ".png" and ".plist"), and the sheets in the sprite-frame cache, one
// ItemLoad record for each. A sheet whose picture the image downloader lists
// is read from the item download directory; its frame list always comes from
// the app package. Six types keep 32-bit sheets, all others load as 16-bit.
class ItemSpriteFrameManager : public engine::Ref {
public:
    // Made on first use, kept for the run.
    static ItemSpriteFrameManager* sharedInstance();

    // The packaged picture name of the type's sheet; "" outside 1 to 316.
    // The text lives for the whole run.
    static const char* getPngName(Item::ITEM_TYPE type);
    // The picture to load: its path in the item download directory when the
    // image downloader lists it (the packaged name when the host has no such
    // directory), else the packaged name.
    static std::string getSpriteSheetPng(Item::ITEM_TYPE type);
    // The frame list of the same sheet, always from the package.
    static const char* getSpriteSheetPlist(Item::ITEM_TYPE type);

    bool hasLoadSpriteFrame(Item::ITEM_TYPE type);
    // Adds the sheet's frames to the sprite-frame cache and records it. A
    // sheet whose files are missing adds nothing and is not recorded.
    void loadSpriteFrame(Item::ITEM_TYPE type);
    // Removes the texture and the frames of a recorded sheet and its record.
    void unLoadSpriteFrame(Item::ITEM_TYPE type);
    // Unloads every recorded sheet.
    void reset();

    // The ItemLoad records, in load order; for reading.
    virtual engine::Array* getItemLoads() { return _itemLoads; }

private:
    ItemSpriteFrameManager();
    ~ItemSpriteFrameManager() override;
    ItemSpriteFrameManager(const ItemSpriteFrameManager&) = delete;
    ItemSpriteFrameManager& operator=(const ItemSpriteFrameManager&) = delete;

    static void removeSheet(Item::ITEM_TYPE type);

    engine::Array* _itemLoads;  // owned
};
