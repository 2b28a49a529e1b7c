#pragma once

#include "fish/Fish.h"

// The file keys from which the picture names of species 20 to 224 are built.
class FileManager {
public:
    // The species' file key when its picture names are built from patterns;
    // "" for a species whose names are kept whole, and outside 20 to 224.
    // Constant program data.
    static const char* getFileKeyNameByFish(Fish::FISH_TYPE type);

    FileManager() = delete;
};
