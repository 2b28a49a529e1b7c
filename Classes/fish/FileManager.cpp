#include "fish/FileManager.h"

#include "fish/FishSpeciesKeys.h"

namespace {
// The key table starts here: every species below it keeps its names whole.
constexpr int kFirstKeyedSpecies = 20;
}  // namespace

const char* FileManager::getFileKeyNameByFish(Fish::FISH_TYPE type) {
    if (type < kFirstKeyedSpecies) return "";
    const FishSpeciesKey* species = FishSpeciesKeys::find(type);
    if (!species || species->listedNames) return "";
    return species->fileKey;
}
