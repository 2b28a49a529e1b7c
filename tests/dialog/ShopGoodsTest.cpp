/*
 * Checks shop goods in two ways: a table drives the static experience and price lookups, and two
 * factory-made products must keep the mode and type they were created with.
 */
#include <gtest/gtest.h>

#include "engine/Ref.h"
#include "shop/ExpShopListBoard.h"
#include "shop/ShopProduct.h"

namespace dialog_test {
namespace {

struct PackCase {
    int no;
    int experience;
    int diamonds;
};

// Numbers 0, 8 and -1 lie outside the packs and must give no experience at a price of 9999.
const PackCase kPackCases[] = {
    {1, 200, 1},     {2, 650, 3},      {3, 1150, 5}, {4, 2500, 10}, {5, 15000, 50},
    {6, 80000, 200}, {7, 300000, 500}, {0, 0, 9999}, {8, 0, 9999},  {-1, 0, 9999},
};

TEST(ExpShopListBoardTest, PacksOneToSevenHaveTheirValueAndPriceOthersNone) {
    for (const PackCase& c : kPackCases) {
        EXPECT_EQ(ExpShopListBoard::expValue(c.no), c.experience) << c.no;
        EXPECT_EQ(ExpShopListBoard::expPrice(c.no), c.diamonds) << c.no;
    }
}

TEST(ShopProductTest, FishAndItemProductsCarryTheirModeAndType) {
    ShopProduct* fish = ShopProduct::createFishProduct(31);
    ShopProduct* item = ShopProduct::createItemProduct(166);
    EXPECT_EQ(fish->getMode(), 0);
    EXPECT_EQ(fish->getType(), 31);
    EXPECT_EQ(item->getMode(), 1);
    EXPECT_EQ(item->getType(), 166);
    EXPECT_EQ(fish->getNum(), 0);
    fish->setNum(3);
    EXPECT_EQ(fish->getNum(), 3);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(fish));
    // The pool is cleared last because both product pointers are used up to here.
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
}  // namespace dialog_test
