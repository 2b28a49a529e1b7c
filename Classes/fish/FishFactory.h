#pragma once

#include "fish/Fish.h"

// Makes every fish: loads the sheet of the variant, builds the species class
// and initialises it.
class FishFactory {
public:
    // A new, initialised, autoreleased fish of the species; null for a type
    // outside 1 to 224 and when the sheet lacks the species' first frame.
    static Fish* createFish(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);

    FishFactory() = delete;
};
