#pragma once

#include "item/Item.h"

// A new object of the type's species class (the caller owns its one
// reference), or null for a type outside 1 to 316. Generated with the
// species classes (ItemSpeciesConstructors.cpp).
Item* constructItemSpecies(Item::ITEM_TYPE type);
