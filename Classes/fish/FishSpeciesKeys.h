#pragma once

#include "fish/Fish.h"

// One species of the key list: its file key, the stem of all its picture,
// sheet and frame names, and the variants it has besides the normal one.
struct FishSpeciesKey {
    const char* fileKey;
    bool rare;       // "_r"
    bool superRare;  // "_sr"; only species that also have "_r"
    bool gold;       // "_g"
    // The species' shop and fish-window picture names are kept as a list of
    // whole names, in which a missing variant shows as the plain name (rare) or
    // no name (gold, super-rare); the other species build every name from its
    // pattern, variant or not.
    bool listedNames;
};

// The one list of the species' file keys, shared by the picture names and the
// sprite-sheet names.
namespace FishSpeciesKeys {

constexpr int kSpeciesCount = 224;

// The species' entry; null outside 1 to 224.
const FishSpeciesKey* find(Fish::FISH_TYPE type);

}  // namespace FishSpeciesKeys
