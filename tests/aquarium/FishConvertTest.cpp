/*
 * Turns hand-written answers into aquariums, fish and items, and checks which records are taken,
 * which are skipped and in what order the objects come out. The records go in through the core's
 * set-up, through a WaterBoxManager, or straight into one aquarium's convertFish, and the tests
 * then read ids and types back. The clock is fixed before any record is converted, because hunger
 * is counted down from it. Later tests use the converted fish for schooling, moves between
 * aquariums, the gold sparkle and double taps.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AquariumFixture.h"
#include "Util/TToggleSprite.h"
#include "engine/Array.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "item/ItemFactory.h"
#include "model/FishGroup.h"
#include "model/FishHolder.h"
#include "model/ItemHolder.h"
#include "model/TimeManager.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

using aquariumtest::AquariumTest;
using aquariumtest::FishRecord;
using aquariumtest::answerWith;

// Equal to the hunger time a FishRecord carries by default, so an unchanged record has no elapsed
// time and its hunger of 80 stays 80.
const int64_t kNow = 1700000000;

class FishConvertTest : public AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        core()->getTimeManager()->setTimeStamp(kNow);
    }
    // Keeps the array's order, so comparing the result checks the order of the fish as well as
    // which ones are there. The cast is unchecked: the array must hold nothing but Fish.
    static std::vector<int> idsOf(engine::Array* fishes) {
        std::vector<int> ids;
        for (engine::Ref* fish : *fishes) ids.push_back(static_cast<Fish*>(fish)->getId());
        return ids;
    }
    static std::vector<int> itemTypesOf(engine::Array* items) {
        std::vector<int> types;
        for (engine::Ref* item : *items) types.push_back(static_cast<Item*>(item)->getItemType());
        return types;
    }
    static std::vector<int> boxIds(WaterBoxManager* set) {
        std::vector<int> ids;
        for (engine::Ref* box : *set->getWaterboxes()) ids.push_back(static_cast<WaterBox*>(box)->getWaterBoxId());
        return ids;
    }
    // The box is autoreleased, so it is held by the current frame only. A test that steps a frame
    // while it still needs the box has to keep() it.
    WaterBox* makeBox(int id) {
        auto* box = new WaterBox(aquariumtest::answer("{\"w_i\":" + std::to_string(id) + "}"));
        box->autorelease();
        return box;
    }
};

// Fish 14 names aquarium 2 and item 24 names aquarium 5, and neither has an aquarium object in the
// answer. The expected list {3, 1} shows that such records do not create an aquarium.
TEST_F(FishConvertTest, ASignInAnswerBuildsTheAquariumsInOrderWithTheirFishAndItems) {
    JsonMap answer = answerWith({FishRecord(3, 11, 1), FishRecord(1, 12, 15, 1, 2), FishRecord(3, 13, 1, 1),
                                 FishRecord(2, 14, 1), FishRecord(3, 15, 8)},
                                {{3, 21, 1}, {1, 22, 7}, {3, 23, 5}, {5, 24, 1}});
    // Written by hand because answerWith gives an aquarium object nothing but its id, and aquarium
    // 3 also needs "m_c", which comes back below as a moss count of 2.
    answer["waterbox_0"] = picojson::value(aquariumtest::answer(R"({"w_i":3,"m_c":2})"));
    answer["waterbox_1"] = picojson::value(aquariumtest::answer(R"({"w_i":1})"));
    core()->initSetUp(answer);
    WaterBoxManager* set = core()->getWaterBoxManager();
    EXPECT_EQ(boxIds(set), (std::vector<int>{3, 1}));
    // The current aquarium is 1, although 3 comes first in the answer.
    EXPECT_EQ(set->getCurrentWaterBox()->getWaterBoxId(), 1);
    WaterBox* three = set->getWaterBox(3);
    WaterBox* one = set->getWaterBox(1);
    // Group after group: species 1 normal (11), species 1 gold (13), species 8 (15).
    EXPECT_EQ(idsOf(three->getFishes()), (std::vector<int>{11, 13, 15}));
    EXPECT_EQ(three->getFishGroups()->count(), 3u);
    EXPECT_EQ(idsOf(one->getFishes()), (std::vector<int>{12}));
    Fish* clown = static_cast<Fish*>(one->getFishes()->objectAtIndex(0));
    EXPECT_EQ(clown->getFishType(), 15);
    EXPECT_EQ(clown->getKindType(), 1);
    EXPECT_EQ(clown->getRank(), 2);
    EXPECT_EQ(itemTypesOf(three->getItems()), (std::vector<int>{1, 5}));
    EXPECT_EQ(itemTypesOf(one->getItems()), (std::vector<int>{7}));
    // Item type 7 is the one item in aquarium 1, so it is what makes existBubble true.
    EXPECT_TRUE(one->existBubble());
    EXPECT_EQ(three->countMoss(), 2);
}

// The set reads the records once for all its aquariums; an aquarium bought
// alone walks the answer itself. Both must take the same records in the same order.
TEST_F(FishConvertTest, TheSetAndALoneAquariumTakeTheSameRecords) {
    // Fish 14 has its aquarium id as text and fish 15 names an aquarium that is not in the answer,
    // so neither may turn up in 3 or 1.
    JsonMap answer = answerWith({FishRecord(3, 11, 1), FishRecord(1, 12, 8), FishRecord(3, 13, 8),
                                 FishRecord(3, 14, 1).setText("c_w_b_i", "3"), FishRecord(9, 15, 1),
                                 FishRecord(1, 16, 1), FishRecord(3, 17, 1)},
                                {{3, 21, 1}, {1, 22, 7}, {9, 23, 5}, {3, 24, 5}, {1, 25, 1}},
                                {3, 1});
    // A value that is not an object is skipped without ending the walk: item_2 becomes a plain
    // number, yet item_3 (type 5) is still expected in aquarium 3.
    answer["fish_5"] = picojson::value("not a record");
    answer["item_2"] = picojson::value(3.0);
    // Past the first missing index nothing is read.
    answer.erase("fish_6");
    // With fish_6 gone, fish_7 is a complete record for aquarium 3 behind the gap. Fish 18 would
    // show up in the lists if the walk went on.
    answer["fish_7"] = picojson::value(FishRecord(3, 18, 1).object());
    answer.erase("item_4");
    answer["item_5"] = picojson::value(aquariumtest::answer(R"({"c_w_b_i":1,"item_id":26,"item_no":1})"));

    // Two separate managers are used, so the aquariums built by initData and those built by
    // buyData share no holders.
    auto* set = keep(new WaterBoxManager());
    set->initData(answer);
    ASSERT_EQ(boxIds(set), (std::vector<int>{3, 1}));
    for (int id : {3, 1}) {
        SCOPED_TRACE(id);
        JsonMap alone = answer;
        // The purchase takes its aquarium from waterbox_0, so the wanted object is copied there.
        // For id 1 that means waterbox_1 moves to index 0; the fish and item records stay as they
        // were.
        alone["waterbox_0"] = answer["waterbox_" + std::string(id == 3 ? "0" : "1")];
        alone.erase("waterbox_1");
        auto* bought = keep(new WaterBoxManager());
        WaterBox* single = bought->buyData(alone);
        ASSERT_TRUE(single);
        WaterBox* held = set->getWaterBox(id);
        EXPECT_EQ(idsOf(held->getFishes()), idsOf(single->getFishes()));
        EXPECT_EQ(itemTypesOf(held->getItems()), itemTypesOf(single->getItems()));
    }
    // Fixed lists as well, because the comparison above would also pass if both ways made the same
    // mistake.
    EXPECT_EQ(idsOf(set->getWaterBox(3)->getFishes()), (std::vector<int>{11, 13}));
    EXPECT_EQ(idsOf(set->getWaterBox(1)->getFishes()), (std::vector<int>{12}));
    EXPECT_EQ(itemTypesOf(set->getWaterBox(3)->getItems()), (std::vector<int>{1, 5}));
    EXPECT_EQ(itemTypesOf(set->getWaterBox(1)->getItems()), (std::vector<int>{7}));
}

TEST_F(FishConvertTest, ASecondPassUpdatesTheFishInsteadOfMakingThemAgain) {
    WaterBox* box = makeBox(4);
    FishRecord first(4, 30, 1);
    // The hunger time lies 100 seconds back. One point is lost for each whole 15 seconds, so 90
    // drops by 6 and the last 10 seconds do not count yet.
    first.set("fish_hungry_percent", 90).set("fish_hungry_percent_update_timestamp", kNow - 100);
    engine::Array* made = box->convertFish(answerWith({first, FishRecord(4, 31, 15, 0, 1)}));
    ASSERT_EQ(idsOf(made), (std::vector<int>{30, 31}));
    Fish* fish = static_cast<Fish*>(made->objectAtIndex(0));
    ASSERT_NE(fish->getLock(), nullptr);
    EXPECT_FALSE(fish->getLock()->isOn());
    // Counted down from the record's time: 100 seconds are six whole quarter-minutes.
    EXPECT_EQ(fish->getHungryPercent(), 84);

    // Same hunger time: the hunger stays, the rest is applied; rank and buy time never change.
    FishRecord again = first;
    // The hunger time is still kNow - 100, so the new hunger of 10 must be ignored while the lock
    // is taken over.
    again.set("fish_hungry_percent", 10).set("fish_lock", 1).set("fish_rank", 2).set("fish_buy_timestamp", 5);
    const int64_t bought = fish->getBuyTimeStamp();
    // convertFish returns just the fish it made in this pass. Both records match fish already
    // held, so the array is empty while the holder still counts two.
    EXPECT_EQ(box->convertFish(answerWith({again, FishRecord(4, 31, 15, 0, 1)}))->count(), 0u);
    EXPECT_EQ(box->getFishHolderCount(), 2);
    EXPECT_EQ(fish->getHungryPercent(), 84);
    EXPECT_TRUE(fish->getLock()->isOn());
    EXPECT_EQ(fish->getRank(), 0);
    EXPECT_EQ(fish->getBuyTimeStamp(), bought);

    // A later hunger time takes the record's hunger.
    again.set("fish_hungry_percent_update_timestamp", kNow - 10);
    box->convertFish(answerWith({again}));
    // Ten seconds are less than one quarter-minute, so nothing has been counted off the record's
    // 10.
    EXPECT_EQ(fish->getHungryPercent(), 10);
    EXPECT_EQ(fish->getHungryPercentUpdateTimestampBase(), kNow - 10);
}

TEST_F(FishConvertTest, IncompleteRecordsAreSkippedWhole) {
    const char* needed[] = {"c_w_b_i",
                            "fish_id",
                            "fish_no",
                            "kind_type",
                            "fish_hungry_percent_update_timestamp",
                            "fish_hungry_percent",
                            "fish_full_grown",
                            "fish_full_grown_timestamp",
                            "fish_shortest_born_timestamp",
                            "fish_born_step",
                            "fish_lock",
                            "fish_scale_type",
                            "fish_buy_timestamp",
                            "fish_rank"};
    // A new aquarium for each key, so a fish wrongly made for one key cannot be held already when
    // the next key is tried.
    for (const char* key : needed) {
        SCOPED_TRACE(key);
        WaterBox* box = makeBox(4);
        FishRecord missing(4, 40, 1);
        missing.erase(key);
        FishRecord mistyped(4, 41, 1);
        // Text is not converted to a number: "1" counts as missing even where the number 1 would
        // be valid.
        mistyped.setText(key, "1");
        EXPECT_EQ(box->convertFish(answerWith({missing, mistyped}))->count(), 0u);
        EXPECT_EQ(box->getFishHolderCount(), 0);
    }
    // Records of other aquariums, of species no factory makes, and after a gap are not read.
    WaterBox* box = makeBox(4);
    // The records land on fish_0 to fish_3, and fish_3 is the first usable one, so the three
    // before it must be passed over without stopping. fish_4 does not exist, which puts fish 46 on
    // fish_5 out of reach.
    JsonMap answer = answerWith({FishRecord(5, 42, 1), FishRecord(4, 43, 0), FishRecord(4, 44, 225), FishRecord(4, 45, 1)});
    answer["fish_5"] = picojson::value(FishRecord(4, 46, 1).object());
    EXPECT_EQ(idsOf(box->convertFish(answer)), (std::vector<int>{45}));

    // A fish held needs neither its purchase time nor its rank.
    FishRecord update(4, 45, 1);
    // The two erased keys are needed when a fish is made, as the loop above shows. Here fish 45 is
    // already held, so the record is accepted and its lock applied.
    update.erase("fish_buy_timestamp").erase("fish_rank").set("fish_lock", 1);
    box->convertFish(answerWith({update}));
    EXPECT_TRUE(static_cast<Fish*>(box->getFishes()->objectAtIndex(0))->getLock()->isOn());
}

TEST_F(FishConvertTest, AFishIsMatchedBySpeciesAndTheKindItIsDrawnIn) {
    WaterBox* box = makeBox(4);
    box->convertFish(answerWith({FishRecord(4, 50, 1)}));
    // The same id for another kind or species is another fish.
    EXPECT_EQ(box->convertFish(answerWith({FishRecord(4, 50, 1, 1), FishRecord(4, 50, 2)}))->count(), 2u);
    // One fish from the first pass and two from the second, all with id 50.
    EXPECT_EQ(box->getFishHolderCount(), 3);
    // Species 12 has no gold variant: a gold record makes a normal fish, found again next time.
    EXPECT_EQ(box->convertFish(answerWith({FishRecord(4, 51, 12, 1)}))->count(), 1u);
    // The lookup has to use the kind the fish really has, 0, and not the record's 1. Otherwise it
    // would miss fish 51 and add another one on each pass.
    EXPECT_EQ(box->convertFish(answerWith({FishRecord(4, 51, 12, 1)}))->count(), 0u);
    EXPECT_EQ(box->getFishHolderCount(), 4);
    EXPECT_NE(box->getFishHolderCount(), 5);
}

TEST_F(FishConvertTest, SchoolCandidatesAreWellFedFreeFish) {
    WaterBox* box = makeBox(4);
    std::vector<FishRecord> records;
    // For ids 60 to 64. The pair 75 and 74 pins the limit: 75 is still well fed, 74 is not.
    const int hunger[] = {75, 74, 100, 90, 80};
    for (int i = 0; i < 5; ++i) records.push_back(FishRecord(4, 60 + i, 1).set("fish_hungry_percent", hunger[i]));
    engine::Array* fishes = box->convertFish(answerWith(records));
    // The array holds the same objects as the aquarium's group, so the flags set here are seen by
    // the group. Fish 63 and 64 are fed well enough and drop out for these flags alone, which
    // leaves 60 and 62.
    static_cast<Fish*>(fishes->objectAtIndex(3))->setFormation(true);
    static_cast<Fish*>(fishes->objectAtIndex(4))->setParing(true);
    auto* group = static_cast<FishGroup*>(box->getFishGroups()->objectAtIndex(0));
    EXPECT_EQ(idsOf(group->getRowsetTargetPossibleFormation()), (std::vector<int>{60, 62}));
}

TEST_F(FishConvertTest, MovesAreReloadedOnlyWithMoreThanOneAquarium) {
    JsonMap setUp = aquariumtest::answer(R"({"waterbox_0":{"w_i":1}})");
    core()->initSetUp(setUp);
    WaterBoxManager* set = core()->getWaterBoxManager();
    WaterBox* one = set->getWaterBox(1);
    Fish* moving = static_cast<Fish*>(one->convertFish(answerWith({FishRecord(1, 70, 1)}))->objectAtIndex(0));
    // Puts the fish among the pending ones, so the test can tell whether a reload clears them.
    // With a single aquarium the reload must leave this entry alone and take nothing from the
    // answer.
    one->willAddFish(moving);
    const JsonMap moved = answerWith({FishRecord(1, 71, 2)}, {{1, 80, 3}});
    set->fishMovedReload(moved);
    set->itemMovedReload(moved);
    EXPECT_EQ(one->getFishHolderCount(), 1);
    EXPECT_EQ(one->getItemHolderCount(), 0);
    EXPECT_EQ(one->getWillFishHolder()->count(), 1u);

    // The second aquarium is what makes the same two reload calls take effect from here on.
    ASSERT_NE(set->buyData(aquariumtest::answer(R"({"waterbox_0":{"w_i":2}})")), nullptr);
    WaterBox* two = set->getWaterBox(2);
    // Plays the move by hand: the fish leaves aquarium 1 and waits in aquarium 2, as a new item
    // does, until the answer confirms both.
    one->removeFish(moving);
    two->willAddFish(moving);
    two->willAddItem(ItemFactory::createItem(3));
    set->setWaitingWillMove(true);
    const JsonMap committed = answerWith({FishRecord(2, 70, 1), FishRecord(1, 71, 2)}, {{2, 81, 3}, {1, 82, 4}});
    set->fishMovedReload(committed);
    set->itemMovedReload(committed);
    // Fish 70 was pending and is also in the answer, yet it must appear once. The same goes for
    // the item of type 3, and both pending holders end up empty.
    EXPECT_EQ(idsOf(two->getFishes()), (std::vector<int>{70}));
    EXPECT_EQ(idsOf(one->getFishes()), (std::vector<int>{71}));
    EXPECT_EQ(itemTypesOf(two->getItems()), (std::vector<int>{3}));
    EXPECT_EQ(itemTypesOf(one->getItems()), (std::vector<int>{4}));
    EXPECT_EQ(two->getWillFishHolder()->count(), 0u);
    EXPECT_EQ(two->getWillItemHolder()->getRowset()->count(), 0u);
}

TEST_F(FishConvertTest, TheGoldSparkleFollowsItsFishWhileShown) {
    // The third fish is of kind 2, which is gold as well.
    core()->initSetUp(answerWith({FishRecord(1, 90, 1, 1), FishRecord(1, 91, 1, 1), FishRecord(1, 93, 1, 2),
                                  FishRecord(2, 92, 1, 1)},
                                 {}, {1, 2}));
    WaterBoxManager* set = core()->getWaterBoxManager();
    // Fish come group by group: 90 and 91 share the group of kind 1, and 93 follows in the group
    // of kind 2, hence index 2.
    Fish* shown = static_cast<Fish*>(set->getWaterBox(1)->getFishes()->objectAtIndex(0));
    Fish* hidden = static_cast<Fish*>(set->getWaterBox(1)->getFishes()->objectAtIndex(1));
    Fish* otherKind = static_cast<Fish*>(set->getWaterBox(1)->getFishes()->objectAtIndex(2));
    Fish* elsewhere = static_cast<Fish*>(set->getWaterBox(2)->getFishes()->objectAtIndex(0));
    ASSERT_EQ(otherKind->getKindType(), 2);
    // Sparkle and sprite start at different points, so a sparkle found at (300, 200) was moved
    // there by the step and one still at (1, 1) was not.
    for (Fish* fish : {shown, hidden, otherKind, elsewhere}) {
        ASSERT_NE(fish->getGoldEffect(), nullptr);
        fish->getGoldEffect()->setVisible(true);
        fish->getGoldEffect()->setPosition(engine::Vec2(1, 1));
        fish->getSprite()->setPosition(engine::Vec2(300, 200));
    }
    hidden->getGoldEffect()->setVisible(false);
    set->step();
    EXPECT_EQ(shown->getGoldEffect()->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(otherKind->getGoldEffect()->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(hidden->getGoldEffect()->getPosition(), engine::Vec2(1, 1));
    // This sparkle is visible too, but its fish is in aquarium 2. Visibility alone is not enough
    // to make it follow.
    EXPECT_EQ(elsewhere->getGoldEffect()->getPosition(), engine::Vec2(1, 1));
}

}  // namespace

namespace {

// Three fish laid out around one tap point: one under it, one just touching the square around it
// and one well outside. The expected counts of 2 therefore also prove that touching the edge is
// enough.
class KnockTest : public FishConvertTest {
protected:
    WaterBox* box = nullptr;
    engine::Vec2 tap{300, 300};
    engine::Vec2 far{2000, 2000};
    void SetUp() override {
        FishConvertTest::SetUp();
        box = makeBox(4);
        engine::Array* fishes = box->convertFish(answerWith({FishRecord(4, 1, 1), FishRecord(4, 2, 1), FishRecord(4, 3, 1)}));
        ASSERT_EQ(fishes->count(), 3u);
        // Half the side of the square around a tap, scaled like the window. If resizeX(200) gave
        // 200, half would be 100 and the right edge would lie at x = 400.
        const float half = WindowUtility::resizeX(200) / 2;
        place(fishes->objectAtIndex(0), tap);
        // Its box's left edge lies on the square's right edge.
        place(fishes->objectAtIndex(1), engine::Vec2(tap.x + half + 50, tap.y));
        engine::Sprite* touching = static_cast<Fish*>(fishes->objectAtIndex(1))->getSprite();
        // Shifts the sprite by the distance between the edge and its current left side. This works
        // for any sprite width, which the rough placement before it does not know.
        touching->setPositionX(touching->getPositionX() + (tap.x + half) - touching->getBoundingBox().getMinX());
        place(fishes->objectAtIndex(2), engine::Vec2(tap.x + half + 400, tap.y));
    }
    static void place(engine::Ref* fish, const engine::Vec2& point) {
        static_cast<Fish*>(fish)->getSprite()->setPosition(point);
    }
};

// In the first row the second tap is far away and still startles two fish, so the place of the
// first tap counts. A third tap in that second does nothing.
TEST_F(KnockTest, TwoTapsInOneClockSecondStartleTheFishNearTheFirst) {
    struct Tap {
        int64_t second;
        bool atFish;
        int startled;
    };
    // In the second row the two taps at 12 share a second but follow taps at 10 and 11, and
    // startle nothing. In the third row a pause of five seconds comes first, and the pair at 15
    // works.
    const std::vector<std::vector<Tap>> cases = {
        {{10, true, 0}, {10, false, 2}, {10, true, 0}},
        {{10, true, 0}, {11, true, 0}, {12, true, 0}, {12, true, 0}, {13, false, 0}, {13, true, 0}},
        {{10, false, 0}, {15, true, 0}, {15, true, 2}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE(c);
        core()->getTimeManager()->setTimeStamp(kNow + 1000 * static_cast<int64_t>(c));
        for (const Tap& t : cases[c]) {
            // Rows lie 1000 seconds apart because they share one aquarium; the last tap of one row
            // must not pair with the first of the next.
            core()->getTimeManager()->setTimeStamp(kNow + 1000 * static_cast<int64_t>(c) + t.second);
            EXPECT_EQ(box->knock(t.atFish ? tap : far), t.startled) << t.second;
        }
        // The startled fish swim toward the first tap; the others swim on.
        std::vector<bool> scripted;
        // Reads the flag and clears it at once, so the next row starts with all three fish
        // swimming freely.
        for (engine::Ref* fish : *box->getFishes()) {
            scripted.push_back(static_cast<Fish*>(fish)->getNotControl());
            static_cast<Fish*>(fish)->setNotControl(false);
        }
        // Row 1 startles nobody, so its flags are all false. In the other rows the first two fish
        // are set, and the third, outside the square, never is.
        EXPECT_EQ(scripted, (std::vector<bool>{c != 1, c != 1, false}));
    }
}

}  // namespace
