/*
 * Loads item sprite sheets into the engine's frame and texture caches and keeps one ItemLoad
 * record for each successful load. The names come from a constant table indexed by type - 1, and a
 * downloaded picture takes the place of the packaged one. Callers ask hasLoadSpriteFrame, then
 * call loadSpriteFrame, and only then build sprites from the frames. Unloading takes the sheet out
 * of both caches before its record goes.
 */
#include "item/ItemSpriteFrameManager.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "item/ItemLoad.h"
#include "item/ItemTypeRecords.h"
#include "network/ResourceHttpRequest.h"
#include "network/ResourceManager.h"

namespace {

constexpr int kItemTypeCount = 316;
const char kLogTag[] = "ItemSpriteFrameManager";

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

// Checked at compile time, because getPngName and getSpriteSheetPlist index the table by type - 1
// without comparing the row's own type.
constexpr bool sheetsAreInTypeOrder() {
    for (int index = 0; index < kItemTypeCount; ++index) {
        if (kSheets[index].type != index + 1) return false;
    }
    return true;
}
static_assert(sizeof(kSheets) / sizeof(kSheets[0]) == kItemTypeCount, "one sheet per item type");
static_assert(sheetsAreInTypeOrder(), "sheets in type order");

ItemSpriteFrameManager* s_sharedInstance = nullptr;

}  // namespace

ItemSpriteFrameManager* ItemSpriteFrameManager::sharedInstance() {
    if (!s_sharedInstance) s_sharedInstance = new ItemSpriteFrameManager();
    return s_sharedInstance;
}

// Made with new rather than create, so the manager holds its own reference until the destructor
// gives it up.
ItemSpriteFrameManager::ItemSpriteFrameManager() : _itemLoads(new engine::Array()) {}

ItemSpriteFrameManager::~ItemSpriteFrameManager() {
    engine::releaseAndClear(_itemLoads);
}

const char* ItemSpriteFrameManager::getPngName(Item::ITEM_TYPE type) {
    if (type < 1 || type > kItemTypeCount) return "";
    return kSheets[type - 1].png;
}

const char* ItemSpriteFrameManager::getSpriteSheetPlist(Item::ITEM_TYPE type) {
    if (type < 1 || type > kItemTypeCount) return "";
    return kSheets[type - 1].plist;
}

std::string ItemSpriteFrameManager::getSpriteSheetPng(Item::ITEM_TYPE type) {
    const char* png = getPngName(type);
    // An out-of-range type has an empty name, and the test on its first character keeps such a
    // type from reaching the download list.
    if (*png && ResourceManager::shared()->isDownloadFile(type)) {
        std::string downloaded = ResourceManager::getImagePath(ResourceHttpRequest::RESOURCE_TYPE_ITEM, png);
        // Without a download directory the packaged picture is the only one there can be.
        if (!downloaded.empty()) return downloaded;
    }
    return png;
}

// Searches the records, not the cache itself, so frames added to the cache by other means do not
// count as loaded here.
bool ItemSpriteFrameManager::hasLoadSpriteFrame(Item::ITEM_TYPE type) {
    return indexOfFirstRecord<ItemLoad>(_itemLoads, type) != engine::Array::npos;
}

// Does not look for an earlier record: a second call for the same type would add a second one,
// while unLoadSpriteFrame takes away only the first. ItemFactory::createItem therefore asks
// hasLoadSpriteFrame before calling.
void ItemSpriteFrameManager::loadSpriteFrame(Item::ITEM_TYPE type) {
    const std::string png = getSpriteSheetPng(type);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    bool loaded = false;
    if (Item::isPicFormatRGBA8888(type)) {
        loaded = frames->addSpriteFramesWithFile(getSpriteSheetPlist(type), png);
    } else {
        // Half the memory of a 32-bit sheet.
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
        loaded = frames->addSpriteFramesWithFile(getSpriteSheetPlist(type), png);
        // The default format is a global setting of Texture2D, so it is put back whether or not
        // the load worked; otherwise later textures would be made with 16 bits too.
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    }
    if (!loaded) {
        engine::platformLog(engine::LOG_WARN, kLogTag, "the sheet of item type %d is missing", static_cast<int>(type));
        // With no record made, hasLoadSpriteFrame stays false and the next createItem of this type
        // tries the load again.
        return;
    }
    auto* load = new ItemLoad();
    load->setType(type);
    _itemLoads->addObject(load);
    // The array keeps its own reference, so giving up the one from new leaves the array as the
    // only owner.
    load->release();
}

// Clears the caches but leaves the record to the caller, which lets reset walk _itemLoads without
// changing it on the way.
void ItemSpriteFrameManager::removeSheet(Item::ITEM_TYPE type) {
    engine::TextureCache::getInstance()->removeTextureForKey(getSpriteSheetPng(type));
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(getSpriteSheetPlist(type));
}

void ItemSpriteFrameManager::unLoadSpriteFrame(Item::ITEM_TYPE type) {
    const unsigned index = indexOfFirstRecord<ItemLoad>(_itemLoads, type);
    // A type without a record is left alone, so unloading twice does no harm.
    if (index == engine::Array::npos) return;
    removeSheet(type);
    _itemLoads->removeObjectAtIndex(index);
}

void ItemSpriteFrameManager::reset() {
    for (engine::Ref* load : *_itemLoads) removeSheet(static_cast<ItemLoad*>(load)->getType());
    // Dropped only after the loop, which still reads the type from each record.
    _itemLoads->removeAllObjects();
}
