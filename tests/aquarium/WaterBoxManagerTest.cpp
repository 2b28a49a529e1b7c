/*
 * Follows a set of aquariums through its life: filling it from an answer, switching, buying,
 * reloading and the variant for a friend. initData replaces the whole content, buyData appends a
 * single aquarium, and convertMosses and convertDropItems only update aquariums that are already
 * held, matched by id. Tests start with an empty set, and two helpers read back the ids in order
 * and the id of the current aquarium.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AquariumFixture.h"
#include "engine/Array.h"
#include "model/DropItemHolder.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

using aquariumtest::AquariumTest;
using aquariumtest::answer;

class WaterBoxManagerTest : public AquariumTest {
protected:
    WaterBoxManager* set = nullptr;
    void SetUp() override {
        AquariumTest::SetUp();
        set = keep(new WaterBoxManager());
    }
    std::vector<int> ids() {
        std::vector<int> held;
        for (engine::Ref* box : *set->getWaterboxes()) held.push_back(static_cast<WaterBox*>(box)->getWaterBoxId());
        return held;
    }
    // 0 stands for no current aquarium, as in an empty set.
    int currentId() {
        WaterBox* current = set->getCurrentWaterBox();
        return current ? current->getWaterBoxId() : 0;
    }
};

TEST_F(WaterBoxManagerTest, AquariumsKeepTheAnswersOrderAndTheSmallestIdIsCurrent) {
    struct Case {
        const char* json;
        std::vector<int> ids;
        int current;
    };
    // The objects are read by consecutive index, so a missing waterbox_0 yields an empty set. In
    // the fourth case the second 4, the object without w_i, the plain string and the string id all
    // drop out, leaving 4 and 6. Of ten ids the last is cut off at nine.
    for (const Case& c : {
             Case{R"({"waterbox_0":{"w_i":3},"waterbox_1":{"w_i":1},"waterbox_2":{"w_i":2}})", {3, 1, 2}, 1},
             Case{R"({"waterbox_1":{"w_i":1}})", {}, 0},
             Case{R"({})", {}, 0},
             // Duplicates and objects without a usable id are skipped, other types passed over.
             Case{R"({"waterbox_0":{"w_i":4},"waterbox_1":{"w_i":4},"waterbox_2":{"m_c":3},"waterbox_3":"x",)"
                  R"("waterbox_4":{"w_i":"5"},"waterbox_5":{"w_i":6}})",
                  {4, 6}, 4},
             Case{R"({"waterbox_0":{"w_i":1},"waterbox_1":{"w_i":2},"waterbox_2":{"w_i":3},"waterbox_3":{"w_i":4},)"
                  R"("waterbox_4":{"w_i":5},"waterbox_5":{"w_i":6},"waterbox_6":{"w_i":7},"waterbox_7":{"w_i":8},)"
                  R"("waterbox_8":{"w_i":9},"waterbox_9":{"w_i":10}})",
                  {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
         }) {
        SCOPED_TRACE(c.json);
        // The same set is filled again for each case, so what the previous case held must be gone.
        set->initData(answer(c.json));
        EXPECT_EQ(ids(), c.ids);
        EXPECT_EQ(currentId(), c.current);
        EXPECT_EQ(set->count(), static_cast<int>(c.ids.size()));
        EXPECT_EQ(set->haveMoreThanOneWaterBox(), c.ids.size() > 1);
        EXPECT_EQ(set->fullWaterBox(), c.ids.size() >= 9);
    }
}

TEST_F(WaterBoxManagerTest, EachAquariumReadsItsOwnObject) {
    set->initData(answer(R"({"waterbox_0":{"w_i":2,"m_c":3,"d_e_c":20,"d_d_c":2,"w_l_d_l":1,"w_b_f":1},)"
                         R"("waterbox_1":{"w_i":5}})"));
    WaterBox* two = set->getWaterBox(2);
    WaterBox* five = set->getWaterBox(5);
    ASSERT_TRUE(two && five);
    EXPECT_EQ(two->countMoss(), 3);
    // 20 experience as single stars plus 2 diamonds.
    EXPECT_EQ(two->getDropItemHolder()->getItems()->count(), 22u);
    EXPECT_EQ(two->getLightDarkLevel(), 1u);
    EXPECT_TRUE(two->getBoxFlag());
    EXPECT_EQ(five->countMoss(), 0);
    EXPECT_EQ(five->getLightDarkLevel(), 0u);
    EXPECT_FALSE(five->getBoxFlag());
    EXPECT_EQ(set->boxFlagTmpOnCount(), 1);
    // Only the pending flag changes here; boxFlagTmpOnCount counts that one, without waiting for a
    // decision.
    five->nextBoxFlag();
    EXPECT_EQ(set->boxFlagTmpOnCount(), 2);
}

TEST_F(WaterBoxManagerTest, LikedMarksNameHeldAquariumsOnly) {
    set->initData(answer(R"({"waterbox_0":{"w_i":1},"waterbox_1":{"w_i":2},"waterbox_2":{"w_i":3},)"
                         R"("favo_w_id_0":3,"favo_w_id_1":9,"favo_w_id_2":"1","favo_w_id_4":2})"));
    // The mark for 9 names no held aquarium, the string "1" is no number, and the missing
    // favo_w_id_3 ends the list before the mark for 2.
    EXPECT_FALSE(set->getWaterBox(1)->getFavoriteStatus());
    EXPECT_FALSE(set->getWaterBox(2)->getFavoriteStatus());
    EXPECT_TRUE(set->getWaterBox(3)->getFavoriteStatus());
}

TEST_F(WaterBoxManagerTest, SwitchingNeedsAHeldAquarium) {
    set->initData(answer(R"({"waterbox_0":{"w_i":3},"waterbox_1":{"w_i":1}})"));
    // A refused switch leaves the current aquarium as it was.
    EXPECT_FALSE(set->switchWaterBox(2));
    EXPECT_EQ(currentId(), 1);
    EXPECT_TRUE(set->switchWaterBox(3));
    EXPECT_EQ(currentId(), 3);
    EXPECT_EQ(set->getWaterBox(2), nullptr);
}

TEST_F(WaterBoxManagerTest, ABoughtAquariumIsAppendedAndTheCurrentOneStays) {
    set->initData(answer(R"({"waterbox_0":{"w_i":2},"waterbox_1":{"w_i":1},"favo_w_id_0":1})"));
    WaterBox* bought = set->buyData(answer(R"({"waterbox_0":{"w_i":4,"m_c":2},"favo_w_id_0":2})"));
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->getWaterBoxId(), 4);
    EXPECT_EQ(bought->countMoss(), 2);
    EXPECT_EQ(ids(), (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(currentId(), 1);
    // Liked marks in a purchase answer are not applied.
    EXPECT_FALSE(set->getWaterBox(2)->getFavoriteStatus());
    // Only waterbox_0 is read, so an answer that starts at waterbox_1 buys nothing; neither does
    // an id already held or an array in place of the object. The set stays as it was.
    for (const char* json : {R"({})", R"({"waterbox_1":{"w_i":5}})", R"({"waterbox_0":{"w_i":4}})",
                             R"({"waterbox_0":[4]})"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(set->buyData(answer(json)), nullptr);
        EXPECT_EQ(ids(), (std::vector<int>{2, 1, 4}));
    }
}

TEST_F(WaterBoxManagerTest, TheSetIsFullAtNineOrMore) {
    std::string json = "{";
    for (int i = 0; i < 9; ++i) json += "\"waterbox_" + std::to_string(i) + "\":{\"w_i\":" + std::to_string(i + 1) + "},";
    // The last comma is overwritten by the closing brace.
    json.back() = '}';
    set->initData(answer(json));
    EXPECT_TRUE(set->fullWaterBox());
    // The limit of nine applies to initData; buyData still appends a tenth, so a caller that wants
    // the limit kept must ask fullWaterBox() first.
    ASSERT_NE(set->buyData(answer(R"({"waterbox_0":{"w_i":10}})")), nullptr);
    EXPECT_EQ(set->count(), 10);
    EXPECT_TRUE(set->fullWaterBox());
}

TEST_F(WaterBoxManagerTest, AFriendsSetIgnoresDrops) {
    const char* json = R"({"waterbox_0":{"w_i":1,"m_c":2,"d_e_c":30,"d_d_c":4}})";
    WaterBoxManager* own = set;
    // The variant is chosen before initData, since drops are already left out while the aquariums
    // are being built.
    WaterBoxManager* friends = keep(new WaterBoxManager())->versionFriend();
    EXPECT_TRUE(friends->isFriendVersion());
    EXPECT_FALSE(own->isFriendVersion());
    own->initData(answer(json));
    friends->initData(answer(json));
    EXPECT_EQ(own->getWaterBox(1)->getDropItemHolder()->getItems()->count(), 34u);
    EXPECT_EQ(friends->getWaterBox(1)->getDropItemHolder()->getItems()->count(), 0u);
    EXPECT_EQ(friends->getWaterBox(1)->countMoss(), 2);
    friends->convertDropItems(answer(json));
    EXPECT_EQ(friends->getWaterBox(1)->getDropItemHolder()->getItems()->count(), 0u);
}

TEST_F(WaterBoxManagerTest, AReloadRefreshesTheHeldAquariumsOnly) {
    set->initData(answer(R"({"waterbox_0":{"w_i":1,"m_c":1,"d_e_c":1},"waterbox_1":{"w_i":2}})"));
    const JsonMap reload = answer(R"({"waterbox_0":{"w_i":2,"m_c":5,"d_e_c":3,"d_d_c":1,"w_l_d_l":2},)"
                                  R"("waterbox_1":{"w_i":8,"m_c":7},"waterbox_2":{"m_c":6}})");
    // Matching goes by w_i and not by position: waterbox_0 updates aquarium 2, the second one
    // held. Id 8 is not held and the last object has no id, so neither has an effect.
    set->convertMosses(reload);
    set->convertDropItems(reload);
    EXPECT_EQ(set->getWaterBox(1)->countMoss(), 1);
    EXPECT_EQ(set->getWaterBox(1)->getDropItemHolder()->getItems()->count(), 1u);
    EXPECT_EQ(set->getWaterBox(2)->countMoss(), 5);
    EXPECT_EQ(set->getWaterBox(2)->getDropItemHolder()->getItems()->count(), 4u);
    // Only a newly built aquarium reads its light level.
    EXPECT_EQ(set->getWaterBox(2)->getLightDarkLevel(), 0u);
    EXPECT_EQ(set->count(), 2);
}

TEST_F(WaterBoxManagerTest, TheWaitingMoveFlagIsHeldAsSet) {
    EXPECT_FALSE(set->getWaitingWillMove());
    set->setWaitingWillMove(true);
    EXPECT_TRUE(set->getWaitingWillMove());
    EXPECT_EQ(currentId(), 0);
}

}  // namespace
