/*
 * Builds the downloadable picture list by expanding the rows of an included table into calls that
 * append to the two lists and fill the indexes isDownloadFile searches.
 */
#include "fish/FishSpriteFrameManager.h"
#include "network/ResourceManager.h"

namespace {
const int kItemTypeLimit = 316;
}  // namespace

void ResourceManager::_generateDownloadResourceList() {
#define FISH_ROW(type, rank, kind, size) _generate(type, rank, kind, size);
#define ITEM_ROW(type, size) _generateItem(type, size);
#include "network/DownloadResourceList.inc"
#undef FISH_ROW
#undef ITEM_ROW
}

void ResourceManager::_generate(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind, int size) {
    _fishInfos.push_back(FishInfo{true, type, rank, kind, size});
    // emplace keeps the first row of a file name; a later row sharing the sheet does not replace
    // its index.
    _fishRowByFile.emplace(FishSpriteFrameManager::getPngName(type, rank, kind), _fishInfos.size() - 1);
}

void ResourceManager::_generateItem(Item::ITEM_TYPE type, int size) {
    _itemInfos.push_back(ItemInfo{true, type, size});
    // A type outside the range stays in the list but gets no index, so isDownloadFile answers
    // false for it.
    if (type < 1 || type > kItemTypeLimit) return;
    if (_itemRowByType.empty()) _itemRowByType.assign(kItemTypeLimit + 1, -1);
    _itemRowByType[type] = static_cast<int>(_itemInfos.size() - 1);
}
