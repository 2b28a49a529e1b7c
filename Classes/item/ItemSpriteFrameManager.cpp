#include "item/ItemSpriteFrameManager.h"

namespace {

constexpr int kItemTypeCount = 316;

struct SheetNames {
    int type;
    const char* png;
    const char* plist;
};

// Whole texts, put together by the compiler.
constexpr SheetNames kSheets[] = {
#define ITEM_SHEET(type, sheetKey) {type, "sheet_item_" sheetKey ".png", "sheet_item_" sheetKey ".plist"},
#define ITEM_KEY(type, key) ITEM_SHEET(type, key)
#define ITEM_KEY_SHEET(type, key, sheetKey) ITEM_SHEET(type, sheetKey)
#include "item/ItemKeyList.inc"
#undef ITEM_KEY_SHEET
#undef ITEM_KEY
#undef ITEM_SHEET
};

constexpr bool sheetsAreInTypeOrder() {
    for (int index = 0; index < kItemTypeCount; ++index) {
        if (kSheets[index].type != index + 1) return false;
    }
    return true;
}
static_assert(sizeof(kSheets) / sizeof(kSheets[0]) == kItemTypeCount, "one sheet per item type");
static_assert(sheetsAreInTypeOrder(), "sheets in type order");

}  // namespace

const char* ItemSpriteFrameManager::getPngName(Item::ITEM_TYPE type) {
    if (type < 1 || type > kItemTypeCount) return "";
    return kSheets[type - 1].png;
}

const char* ItemSpriteFrameManager::getPlistName(Item::ITEM_TYPE type) {
    if (type < 1 || type > kItemTypeCount) return "";
    return kSheets[type - 1].plist;
}
