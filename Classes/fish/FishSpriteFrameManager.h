#pragma once

#include "fish/Fish.h"

// The fish sprite sheets. So far only their names: each variant of a species
// (normal, rare "_r", super-rare "_sr", gold "_g") has a sheet of its own,
// "sheet_fish_" + the species' file key + suffix, as ".png" and ".plist".
class FishSpriteFrameManager {
public:
    // The packaged picture name of the sheet that a fish of this species,
    // rank and kind is drawn from: gold when the species has a gold sheet,
    // else the rank's sheet, falling back from super-rare to rare to normal
    // where the species lacks one. "" outside 1 to 224. The text lives for the
    // whole run.
    static const char* getPngName(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);
    // The frame list of the same sheet.
    static const char* getPlistName(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);

    FishSpriteFrameManager() = delete;
};
