/*
 * Names the shop cart whose goods are identified by a fish type.
 */
#pragma once

#include "fish/Fish.h"
#include "shop/ShopCarts.h"

struct FishCartKind;
using FishCart = ShopCart<FishCartKind, Fish::FISH_TYPE>;
