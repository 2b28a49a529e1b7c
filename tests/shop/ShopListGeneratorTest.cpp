// The committed shop lists are the generator's output from the price tables.
#include "support/GeneratorOutput.h"

namespace {

TEST(ShopListGeneratorTest, ReproducesTheCommittedLists) {
    testsupport::expectGeneratorReproduces("tools/shop_lists/generate_shop_lists.py", {"fish.plist", "item.plist"});
}

}  // namespace
