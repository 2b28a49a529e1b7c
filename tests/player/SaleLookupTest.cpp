/*
 * Checks how the player finds fish and items for a sale from ids in a JSON object. SetUp creates
 * two aquariums and fills them by hand, and the lookups are expected to search the current one
 * only. Ids that are missing, unknown, of the wrong type or in the other aquarium must give null
 * or be left out of the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Array.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "item/species/Stone01.h"
#include "model/ModelFixture.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

using modeltest::answer;

namespace {

// A fish of species 0 without a sprite: the lookups read only its id.
class PlainFish : public Fish {
public:
    // Does nothing, because this fish has no sprite to animate.
    void startSwimAnimation() override {}
};

// Aquarium 3 (current) holds fish 11, 12, 13 and items 21, 22; aquarium 4 holds fish 14.
class SaleLookupTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Must run before fish and items are added, since it creates the aquariums that
        // getWaterBox returns below.
        core()->initSetUp(answer(R"({"waterbox_0":{"w_i":3},"waterbox_1":{"w_i":4}})"));
        WaterBoxManager* manager = core()->getWaterBoxManager();
        ASSERT_EQ(manager->getCurrentWaterBox()->getWaterBoxId(), 3);
        for (int id : {11, 12, 13}) addFish(manager->getWaterBox(3), id);
        addFish(manager->getWaterBox(4), 14);
        for (int id : {21, 22}) {
            auto* item = new Stone01();
            item->setId(id);
            manager->getWaterBox(3)->addItem(item);
            // Gives up the reference from new; the aquarium's own reference keeps the item alive
            // for the tests.
            item->release();
        }
    }
    static void addFish(WaterBox* waterBox, int id) {
        auto* fish = new PlainFish();
        fish->setId(id);
        waterBox->addFish(fish);
        fish->release();
    }
    static std::vector<int> fishIds(engine::Array* fishes) {
        std::vector<int> ids;
        for (engine::Ref* fish : *fishes) ids.push_back(static_cast<Fish*>(fish)->getId());
        return ids;
    }
    Player* player() { return core()->getPlayer(); }
};

TEST_F(SaleLookupTest, OneFishByItsId) {
    struct Case {
        const char* json;
        int expectedId;  // 0: none
    };
    // Fish 14 exists, but in aquarium 4, so it is not found. The text "12" is not taken as a
    // number, and 1e300 fits no fish id.
    for (const Case& c : {Case{R"({"fish_id":12})", 12}, Case{R"({"fish_id":14})", 0}, Case{R"({"fish_id":99})", 0},
                          Case{R"({})", 0}, Case{R"({"fish_id":"12"})", 0}, Case{R"({"fish_id":1e300})", 0}}) {
        SCOPED_TRACE(c.json);
        Fish* fish = player()->getFishByJson(answer(c.json));
        EXPECT_EQ(fish ? fish->getId() : 0, c.expectedId);
    }
}

TEST_F(SaleLookupTest, SeveralFishUntilTheFirstMissingIndex) {
    struct Case {
        const char* json;
        std::vector<int> expected;
    };
    // A gap ends the reading: without index 1, the 11 at index 2 is never reached. An id that is
    // not found only drops out, so 99 and 14 are passed over and 12 is still returned. A value of
    // the wrong type at index 0 ends the list before 11.
    const std::vector<Case> cases = {
        {R"({"sfs_did_0":13,"sfs_did_1":11})", {13, 11}},
        {R"({"sfs_did_0":13,"sfs_did_2":11})", {13}},
        {R"({"sfs_did_0":99,"sfs_did_1":14,"sfs_did_2":12})", {12}},
        {R"({"sfs_did_0":"13","sfs_did_1":11})", {}},
        {R"({})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(fishIds(player()->getFishesByJson(answer(c.json))), c.expected);
    }
}

TEST_F(SaleLookupTest, OneItemByItsId) {
    struct Case {
        const char* json;
        int expectedId;
    };
    for (const Case& c : {Case{R"({"item_id":22})", 22}, Case{R"({"item_id":23})", 0}, Case{R"({})", 0},
                          Case{R"({"item_id":[22]})", 0}}) {
        SCOPED_TRACE(c.json);
        Item* item = player()->getItemByJson(answer(c.json));
        EXPECT_EQ(item ? item->getId() : 0, c.expectedId);
    }
}

TEST_F(SaleLookupTest, ThereIsNothingToFindBeforeTheAquariumsAreSetUp) {
    // Drops the aquariums built in SetUp. The single lookups must then give null, while the list
    // lookup still returns an array, an empty one.
    GameCore::releaseGameCore();
    EXPECT_EQ(player()->getFishByJson(answer(R"({"fish_id":12})")), nullptr);
    EXPECT_EQ(player()->getFishesByJson(answer(R"({"sfs_did_0":12})"))->count(), 0u);
    EXPECT_EQ(player()->getItemByJson(answer(R"({"item_id":22})")), nullptr);
}

}  // namespace
