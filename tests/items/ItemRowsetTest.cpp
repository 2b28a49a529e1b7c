// The items of one aquarium from the "item_%d" records of an answer: which
// records are used, where their sprites stand on HD and SD layouts, the
// optional keys, and records that are malformed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "support/JsonAnswer.h"

namespace {

using testsupport::answer;

// Turns JSON text into items through ItemFactory::createRowset and reads the results back from
// each item and its sprite. The helper rowset copies the array's pointers into a vector without
// taking references. The items live only as long as the array and the autorelease pool hold them,
// so a case must finish with them before the pool is cleared. Art starts as HD from the base
// fixture; cases that need another size or package call useArt before building the rowset.
class ItemRowsetTest : public ItemsTest {
protected:
    // A null array is recorded as a failure of its own, so a case that expects an empty result
    // cannot pass because no array came back at all.
    std::vector<Item*> rowset(int aquariumId, const std::string& json) {
        engine::Array* items = ItemFactory::createRowset(aquariumId, answer(json));
        std::vector<Item*> result;
        if (!items) {
            ADD_FAILURE() << "no array";
            return result;
        }
        for (engine::Ref* object : *items) result.push_back(static_cast<Item*>(object));
        return result;
    }
    std::vector<int> ids(const std::vector<Item*>& items) {
        std::vector<int> result;
        for (Item* item : items) result.push_back(item->getId());
        return result;
    }
    // Records count item_x from the middle of the window, while sprite positions count from its
    // left edge. Expected x values therefore add this half width.
    static float halfWidth() { return engine::Director::getInstance()->getWinSize().width * 0.5f; }
};

TEST_F(ItemRowsetTest, OnlyTheAquariumsRecordsUpToTheFirstMissingIndex) {
    // The walk starts at item_0. Without that record item_1 is not reached, although it belongs to
    // aquarium 1.
    EXPECT_TRUE(rowset(1, R"({"item_1":{"c_w_b_i":1,"item_id":5,"item_no":1}})").empty());
    // Item 10 belongs to aquarium 2 and is passed over without ending the walk. There is no
    // item_3, so the walk ends there and item 14 is left out although its aquarium matches.
    const auto items = rowset(1, R"({
        "item_0":{"c_w_b_i":2,"item_id":10,"item_no":1},
        "item_1":{"c_w_b_i":1,"item_id":11,"item_no":2},
        "item_2":{"c_w_b_i":1,"item_id":12,"item_no":1},
        "item_4":{"c_w_b_i":1,"item_id":14,"item_no":1}})");
    EXPECT_EQ(ids(items), (std::vector<int>{11, 12}));
    ASSERT_EQ(items.size(), 2u);
    // item_no becomes the item's type, while item_id is what getId returns.
    EXPECT_EQ(items[0]->getItemType(), 2);
    // The record has no item_scale_type, so the item gets step 3, the full size.
    EXPECT_EQ(items[0]->getScaleType(), 3);
    EXPECT_EQ(items[0]->getReferenceCount(), 2u) << "held by the array and the frame's pool";
}

TEST_F(ItemRowsetTest, PositionsAreInHdUnitsFromTheMiddle) {
    struct Case {
        bool hd;
        const char* keys;
        float x;
        float y;
    };
    // On SD art both coordinates are halved: 100 and 40 become 50 and 20. A position needs both
    // keys as numbers that fit a float. If one is absent, a string or as large as 1e300, the other
    // is dropped too and the sprite stands at 0, 0 from the middle.
    const Case cases[] = {
        {false, R"("item_x":100,"item_y":40)", 50.f, 20.f},
        {true, R"("item_x":100,"item_y":40)", 100.f, 40.f},
        {true, R"("item_x":-300.5,"item_y":0)", -300.5f, 0.f},
        {true, R"("item_x":100)", 0.f, 0.f},
        {false, R"("item_y":40)", 0.f, 0.f},
        {true, R"("item_x":"100","item_y":40)", 0.f, 0.f},
        {true, R"("item_x":100,"item_y":1e300)", 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hd ? "HD " : "SD ") + c.keys);
        useArt(c.hd);
        // The fixed part of the record ends with a comma, so keys must hold at least one entry for
        // the text to stay valid JSON.
        const auto items = rowset(3, std::string(R"({"item_0":{"c_w_b_i":3,"item_id":1,"item_no":1,)") + c.keys + "}}");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->getSprite()->getPosition(), engine::Vec2(c.x + halfWidth(), c.y));
    }
}

TEST_F(ItemRowsetTest, DepthStepAndFlipComeFromTheirKeys) {
    // Only item_0 carries every optional key. The later records each leave some out or give them
    // an unusable value, so defaults and set values are checked in one walk.
    const auto items = rowset(1, R"({
        "item_0":{"c_w_b_i":1,"item_id":1,"item_no":1,"item_x":0,"item_y":66,"item_z":-31.5,"item_scale_type":1,"item_flip_x":1},
        "item_1":{"c_w_b_i":1,"item_id":2,"item_no":1,"item_flip_x":0},
        "item_2":{"c_w_b_i":1,"item_id":3,"item_no":1,"item_flip_x":5,"item_scale_type":2},
        "item_3":{"c_w_b_i":1,"item_id":4,"item_no":1,"item_z":"deep","item_scale_type":"small","item_flip_x":true},
        "item_4":{"c_w_b_i":1,"item_id":5,"item_no":1,"item_z":1e300}})");
    ASSERT_EQ(items.size(), 5u);
    engine::Sprite* first = items[0]->getSprite();
    EXPECT_FLOAT_EQ(first->getVertexZ(), -31.5f);
    EXPECT_EQ(items[0]->getScaleType(), 1);
    // The scale is a factor for the step times one for the height on screen: 0.7 × 0.835 = 0.5845
    // at y 66. The records below have no position and stand at y 0, where the height factor is 1,
    // so they show the step alone: 1 for step 3 and 0.85 for step 2.
    EXPECT_NEAR(first->getScale(), 0.835f * 0.7f, 1e-5f) << "small at its height on screen";
    EXPECT_TRUE(first->isFlipX());

    EXPECT_FALSE(items[1]->getSprite()->isFlipX());
    EXPECT_EQ(items[1]->getScaleType(), 3);
    EXPECT_FLOAT_EQ(items[1]->getSprite()->getScale(), 1.f);
    EXPECT_FLOAT_EQ(items[1]->getSprite()->getVertexZ(), 0.f);
    // A number other than 0 flips the sprite, here 5. The JSON value true in item_3 is no number
    // and leaves it unflipped.
    EXPECT_TRUE(items[2]->getSprite()->isFlipX());
    EXPECT_NEAR(items[2]->getSprite()->getScale(), 0.85f, 1e-5f);
    // Keys that are no numbers count as missing.
    EXPECT_FLOAT_EQ(items[3]->getSprite()->getVertexZ(), 0.f);
    EXPECT_EQ(items[3]->getScaleType(), 3);
    EXPECT_FALSE(items[3]->getSprite()->isFlipX());
    EXPECT_FLOAT_EQ(items[4]->getSprite()->getVertexZ(), 0.f) << "out of the range of a float";
}

TEST_F(ItemRowsetTest, MalformedRecordsAreSkippedAndTheWalkGoesOn) {
    // Items 0 to 12 each break one rule: the record is no object, a required key is missing or no
    // number, the type lies outside 1 to 316, or the value does not fit an int. A bad record
    // differs from a missing index in that it does not end the walk.
    const auto items = rowset(1, R"({
        "item_0":"not a record",
        "item_1":[1,2],
        "item_2":null,
        "item_3":{"c_w_b_i":"1","item_id":3,"item_no":1},
        "item_4":{"c_w_b_i":1,"item_id":"4","item_no":1},
        "item_5":{"c_w_b_i":1,"item_id":5,"item_no":"1"},
        "item_6":{"c_w_b_i":1,"item_no":1},
        "item_7":{"c_w_b_i":1,"item_id":7},
        "item_8":{"item_id":8,"item_no":1},
        "item_9":{"c_w_b_i":1,"item_id":9,"item_no":0},
        "item_10":{"c_w_b_i":1,"item_id":10,"item_no":317},
        "item_11":{"c_w_b_i":1,"item_id":11,"item_no":1e12},
        "item_12":{"c_w_b_i":1e300,"item_id":12,"item_no":1},
        "item_13":{"c_w_b_i":1.9,"item_id":13,"item_no":2.7},
        "item_14":{"c_w_b_i":1,"item_id":14,"item_no":316}})");
    // Item 14 comes last and is well formed, so finding it proves that the walk got past every bad
    // record. Its type 316 is the highest one allowed.
    EXPECT_EQ(ids(items), (std::vector<int>{13, 14}));
    ASSERT_EQ(items.size(), 2u);
    // Truncation applies to the aquarium id as well: 1.9 becomes 1 and matches, and 2.7 becomes
    // type 2.
    EXPECT_EQ(items[0]->getItemType(), 2) << "numbers are truncated";
}

TEST_F(ItemRowsetTest, ARecordWhoseTypeCannotBeMadeIsSkipped) {
    // The record is well formed, so the only thing that fails is building the item. The rowset
    // must leave it out and not store a null.
    useArt(true, dir.path());  // no item sheets at all
    EXPECT_TRUE(rowset(1, R"({"item_0":{"c_w_b_i":1,"item_id":1,"item_no":1}})").empty());
}

TEST_F(ItemRowsetTest, TheTutorialsFirstStone) {
    // All optional keys are given with the values that also serve as defaults. An item_x of 0 puts
    // the sprite in the middle of the window, not at its left edge.
    const auto items = rowset(1, R"({"item_0":{"c_w_b_i":1,"item_id":1,"item_no":1,"item_x":0,"item_y":0,
        "item_z":0,"item_scale_type":3,"item_flip_x":0}})");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->getSprite()->getPosition(), engine::Vec2(halfWidth(), 0.f));
    EXPECT_FLOAT_EQ(items[0]->getSprite()->getScale(), 1.f);
    EXPECT_TRUE(shows(items[0], "stone.png"));
}

}  // namespace
