/*
 * Names the shop cart that holds interior items, by item type.
 */
#pragma once

#include "item/Item.h"
#include "shop/ShopCarts.h"

struct ItemCartKind;
using ItemCart = ShopCart<ItemCartKind, Item::ITEM_TYPE>;
