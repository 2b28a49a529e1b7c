#include "fish/FishSpriteFrameManager.h"

#include <string>

#include "fish/FishSpeciesKeys.h"

namespace {

enum Variant { NORMAL, RARE, SUPER_RARE, GOLD, VARIANTS };

const char* const kSuffixes[VARIANTS] = {"", "_r", "_sr", "_g"};

Variant variantOf(const FishSpeciesKey& species, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind) {
    if (kind != 0 && species.gold) return GOLD;
    if (rank == 0) return NORMAL;
    if (rank == 1) return species.rare ? RARE : NORMAL;
    if (species.superRare) return SUPER_RARE;
    return species.rare ? RARE : NORMAL;
}

// Every name of every variant, built once; the texts live for the whole run.
struct SheetNames {
    std::string png[FishSpeciesKeys::kSpeciesCount][VARIANTS];
    std::string plist[FishSpeciesKeys::kSpeciesCount][VARIANTS];

    SheetNames() {
        for (int type = 1; type <= FishSpeciesKeys::kSpeciesCount; ++type) {
            const int index = type - 1;
            for (int variant = 0; variant < VARIANTS; ++variant) {
                const std::string stem =
                    std::string("sheet_fish_") + FishSpeciesKeys::find(type)->fileKey + kSuffixes[variant];
                png[index][variant] = stem + ".png";
                plist[index][variant] = stem + ".plist";
            }
        }
    }
};

const SheetNames& sheetNames() {
    static const SheetNames names;
    return names;
}

}  // namespace

const char* FishSpriteFrameManager::getPngName(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                               Fish::FISH_KIND_TYPE kind) {
    const FishSpeciesKey* species = FishSpeciesKeys::find(type);
    if (!species) return "";
    return sheetNames().png[type - 1][variantOf(*species, rank, kind)].c_str();
}

const char* FishSpriteFrameManager::getPlistName(Fish::FISH_TYPE type, Fish::FISH_RANK rank,
                                                 Fish::FISH_KIND_TYPE kind) {
    const FishSpeciesKey* species = FishSpeciesKeys::find(type);
    if (!species) return "";
    return sheetNames().plist[type - 1][variantOf(*species, rank, kind)].c_str();
}
