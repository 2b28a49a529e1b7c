#pragma once

#include "fish/Fish.h"

// The species class of each type, constructed with the arguments its form
// takes (FishSpeciesConstructors.cpp is generated with the classes).
namespace FishSpeciesConstructors {

bool exists(Fish::FISH_TYPE type);
// A new fish of the type's class (one reference, owned by the caller), not
// yet initialised; null outside 1 to 224.
Fish* construct(Fish::FISH_TYPE type, Fish::FISH_RANK rank, Fish::FISH_KIND_TYPE kind);

}  // namespace FishSpeciesConstructors
