/*
 * Decides which variant a species, rank and kind are drawn in, names that variant's sheet files,
 * and keeps the sheets in the engine's caches while records need them. Names come from tables
 * built once and indexed by type - 1 and variant. Records hold the triple as it was asked for, but
 * sharing is judged on the effective variant, so several records can rest on one sheet. A
 * successful load adds one record and an unload takes one off, so callers have to pair the two.
 */
#include "fish/FishSpriteFrameManager.h"

#include <string>

#include "engine/Array.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "fish/FishLoad.h"
#include "fish/FishSpeciesKeys.h"
#include "network/ResourceManager.h"

namespace {

// The values index kSuffixes and the second dimension of the name tables, so a new variant needs a
// suffix at the same place, before VARIANTS.
enum Variant { NORMAL, RARE, SUPER_RARE, GOLD, VARIANTS };

const char* const kSuffixes[VARIANTS] = {"", "_r", "_sr", "_g"};

// Gold is tried first and hides the rank: kind 1 with rank 2 is GOLD if the species has gold.
// Without gold the rank decides, so the same fish becomes SUPER_RARE, RARE or NORMAL, whichever
// the species has first in that order.
Variant variantOf(const FishSpeciesKey& species, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    if (Fish::isGoldKind(kind) && species.gold) return GOLD;
    if (rank == 0) return NORMAL;
    if (rank == 1) return species.rare ? RARE : NORMAL;
    // Ranks other than 0 and 1 end up here, not just 2.
    if (species.superRare) return SUPER_RARE;
    return species.rare ? RARE : NORMAL;
}

// Every name of every variant, built once; the texts live for the whole run.
struct SheetNames {
    std::string stem[FishSpeciesKeys::kSpeciesCount][VARIANTS];
    std::string png[FishSpeciesKeys::kSpeciesCount][VARIANTS];
    std::string plist[FishSpeciesKeys::kSpeciesCount][VARIANTS];

    SheetNames() {
        for (int type = 1; type <= FishSpeciesKeys::kSpeciesCount; ++type) {
            const int index = type - 1;
            for (int variant = 0; variant < VARIANTS; ++variant) {
                stem[index][variant] = std::string(FishSpeciesKeys::find(type)->fileKey) + kSuffixes[variant];
                png[index][variant] = "sheet_fish_" + stem[index][variant] + ".png";
                plist[index][variant] = "sheet_fish_" + stem[index][variant] + ".plist";
            }
        }
    }
};

// Built at the first request, not at program start, so the tables do not depend on the order in
// which static objects of different source files are set up.
const SheetNames& sheetNames() {
    static const SheetNames names;
    return names;
}

// The name of the variant drawn, from one of the tables above.
const char* nameOf(const std::string (&table)[FishSpeciesKeys::kSpeciesCount][VARIANTS], Fish::FISH_TYPE type,
                   Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    const FishSpeciesKey* species = FishSpeciesKeys::find(type);
    // Past this check the type is within 1 to 224, which keeps type - 1 inside the table.
    if (!species) return "";
    return table[type - 1][variantOf(*species, rank, kind)].c_str();
}

FishLoad* loadAt(engine::Array* loads, unsigned index) { return static_cast<FishLoad*>(loads->objectAtIndex(index)); }

}  // namespace

FishSpriteFrameManager* FishSpriteFrameManager::sharedInstance() {
    static FishSpriteFrameManager* instance = new FishSpriteFrameManager();
    return instance;
}

// The retain is the manager's own reference to the list; the destructor gives it back.
FishSpriteFrameManager::FishSpriteFrameManager() : _fishLoads(engine::Array::create()) { _fishLoads->retain(); }

FishSpriteFrameManager::~FishSpriteFrameManager() { _fishLoads->release(); }

// The result is a normal form: passing a returned triple in again gives the same triple.
// _unloadSheet relies on this when it asks for file names with a variant's own fields. For a
// species with only a rare variant, (type, 2, 0) and (type, 1, 0) both become (type, 1, 0).
FishVariant FishSpriteFrameManager::getEffectiveVariant(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                       Fish::FISH_KIND_TYPE kind) {
    const FishSpeciesKey* species = FishSpeciesKeys::find(type);
    if (!species) return FishVariant{type, 0, 0};
    switch (variantOf(*species, rank, kind)) {
        case GOLD: return FishVariant{type, 0, 1};
        case RARE: return FishVariant{type, 1, 0};
        case SUPER_RARE: return FishVariant{type, 2, 0};
        default: return FishVariant{type, 0, 0};
    }
}

const char* FishSpriteFrameManager::getFrameStem(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                 Fish::FISH_KIND_TYPE kind) {
    return nameOf(sheetNames().stem, type, rank, kind);
}

const char* FishSpriteFrameManager::getPngName(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                               Fish::FISH_KIND_TYPE kind) {
    return nameOf(sheetNames().png, type, rank, kind);
}

const char* FishSpriteFrameManager::getPlistName(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                 Fish::FISH_KIND_TYPE kind) {
    return nameOf(sheetNames().plist, type, rank, kind);
}

std::string FishSpriteFrameManager::getSpriteSheetPng(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                      Fish::FISH_KIND_TYPE kind) {
    const char* packaged = getPngName(type, rank, kind);
    // An unknown species has an empty name, and the download list is then not consulted.
    if (*packaged && ResourceManager::shared()->isDownloadFile(type, rank, kind)) {
        // Without a download directory there is no other place to read it from.
        const std::string downloaded = ResourceManager::getImagePath(ResourceHttpRequest::RESOURCE_TYPE_FISH, packaged);
        if (!downloaded.empty()) return downloaded;
    }
    return packaged;
}

const char* FishSpriteFrameManager::getSpriteSheetPlist(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                        Fish::FISH_KIND_TYPE kind) {
    return getPlistName(type, rank, kind);
}

// Looks for the triple as requested, not for its variant, and returns the first match or -1. Two
// triples that share a sheet are therefore found separately.
int FishSpriteFrameManager::_indexOf(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) const {
    for (unsigned index = 0; index < _fishLoads->count(); ++index) {
        if (loadAt(_fishLoads, index)->holds(type, rank, kind)) return static_cast<int>(index);
    }
    return -1;
}

bool FishSpriteFrameManager::hasLoadSpriteFrame(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                Fish::FISH_KIND_TYPE kind) const {
    return _indexOf(type, rank, kind) >= 0;
}

// Compares effective variants, so a record asked for as rank 2 counts as a user of the rare sheet
// when its species has no super-rare one.
bool FishSpriteFrameManager::_sheetInUse(const FishVariant& variant) const {
    for (unsigned index = 0; index < _fishLoads->count(); ++index) {
        const FishLoad* load = loadAt(_fishLoads, index);
        if (getEffectiveVariant(load->getType(), load->getRank(), load->getKindType()) == variant) return true;
    }
    return false;
}

void FishSpriteFrameManager::loadSpriteFrame(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    const char* plist = getPlistName(type, rank, kind);
    if (!*plist) return;
    // Has to be asked before the new record is added, since that record would itself count as a
    // user and the sheet would never be read.
    if (!_sheetInUse(getEffectiveVariant(type, rank, kind))) {
        const std::string png = getSpriteSheetPng(type, rank, kind);
        // The frame list and the picture are passed separately, which lets a packaged list go with
        // a downloaded picture.
        if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist, png)) return;
    }
    // A triple that is already recorded gets a further record, so it takes as many unloads as
    // loads to let the sheet go.
    _fishLoads->addObject(FishLoad::create(type, rank, kind));
}

void FishSpriteFrameManager::_unloadSheet(const FishVariant& variant) {
    const std::string png = getSpriteSheetPng(variant.type, variant.rank, variant.kind);
    // The sheet sits in two caches, the texture under its picture path and the frames under the
    // list name, and both have to be cleared.
    engine::TextureCache::getInstance()->removeTextureForKey(png);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(
        getPlistName(variant.type, variant.rank, variant.kind));
}

void FishSpriteFrameManager::unLoadSpriteFrame(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                               Fish::FISH_KIND_TYPE kind) {
    const int index = _indexOf(type, rank, kind);
    if (index < 0) return;
    // Removed before the sheet is checked, or the record would count as its own user. With records
    // for ranks 1 and 2 on one rare sheet, dropping the first keeps the sheet and dropping the
    // second unloads it.
    _fishLoads->removeObjectAtIndex(static_cast<unsigned>(index));
    const FishVariant variant = getEffectiveVariant(type, rank, kind);
    if (!_sheetInUse(variant)) _unloadSheet(variant);
}

void FishSpriteFrameManager::reset() {
    // Going through unLoadSpriteFrame clears the caches as well as the list. Each pass takes off
    // one record, perhaps an earlier one with the same triple, so the loop ends when the list is
    // empty.
    while (_fishLoads->count() > 0) {
        const FishLoad* last = loadAt(_fishLoads, _fishLoads->count() - 1);
        // The three values are copied into the arguments before the record is removed, so nothing
        // reads the record afterwards.
        unLoadSpriteFrame(last->getType(), last->getRank(), last->getKindType());
    }
}
