#pragma once

#include <string>

#include "fish/Fish.h"
#include "item/Item.h"
#include "network/ResourceHttpRequest.h"

// One fish sheet of the built-in image list.
struct FishInfo {
    bool valid;
    Fish::FISH_TYPE type;
    Fish::FISH_RANK rank;
    Fish::FISH_KIND_TYPE kind;
    // The HD picture's size in KB.
    int size;
};

// One item sheet of the built-in image list.
struct ItemInfo {
    bool valid;
    Item::ITEM_TYPE type;
    // The HD picture's size in KB.
    int size;
};

// One picture still missing on the device.
struct DownloadFileInfo {
    std::string fileName;
    // KB, as listed.
    int size;
    ResourceHttpRequest::resource_type resourceType;
};
