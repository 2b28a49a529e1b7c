/*
 * Builds the two kinds of product; each comes back autoreleased, so a caller that keeps one must
 * retain it.
 */
#include "shop/ShopProduct.h"

ShopProduct* ShopProduct::createFishProduct(int fishType) {
    auto* product = new ShopProduct(MODE_FISH, fishType);
    product->autorelease();
    return product;
}

ShopProduct* ShopProduct::createItemProduct(int itemType) {
    auto* product = new ShopProduct(MODE_ITEM, itemType);
    product->autorelease();
    return product;
}
