/*
 * Tests a single aquarium: reading its values from an answer, the light and storage buttons, its
 * thumbnail, bubbles and items. Light level and flag exist twice, as a committed and a pending
 * value: a convert call sets both, a next call changes the pending one, and a decision call
 * commits it. Thumbnails and bubbles also depend on the core, since a visit changes the picture
 * and the core's current aquarium decides about bubbles.
 */
#include <gtest/gtest.h>

#include <string>

#include "AquariumFixture.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "item/Item.h"
#include "item/ItemFactory.h"
#include "model/DropItemHolder.h"
#include "model/ItemHolder.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"

namespace {

using aquariumtest::AquariumTest;
using aquariumtest::answer;

class WaterBoxTest : public AquariumTest {
protected:
    WaterBox* waterBox = nullptr;
    void SetUp() override {
        AquariumTest::SetUp();
        waterBox = keep(new WaterBox(answer(R"({"w_i":7})")));
    }
};

TEST_F(WaterBoxTest, TheLightButtonCyclesThePendingLevelOnly) {
    struct Case {
        const char* object;
        int presses;
        uint32_t committed;
        uint32_t pending;
    };
    // The levels run 0, 1, 2 and back to 0, and a press from an out-of-range 5 also goes to 0.
    // Three presses from 1 pass 2 and 0 and end at 1, so nothing counts as changed. Reading lifts
    // -3 to 0 and cuts 2.9 to 2.
    for (const Case& c : {Case{R"({"w_l_d_l":0})", 1, 0, 1}, Case{R"({"w_l_d_l":1})", 1, 1, 2},
                          Case{R"({"w_l_d_l":2})", 1, 2, 0}, Case{R"({"w_l_d_l":5})", 1, 5, 0},
                          Case{R"({"w_l_d_l":1})", 3, 1, 1}, Case{R"({"w_l_d_l":-3})", 0, 0, 0},
                          Case{R"({"w_l_d_l":2.9})", 0, 2, 2}}) {
        SCOPED_TRACE(c.object);
        // A fresh aquarium for each case keeps levels from carrying over.
        WaterBox box(answer(R"({"w_i":1})"));
        box.convertLightDarkLevel(answer(c.object));
        EXPECT_FALSE(box.hasChangedLightDarkLevel());
        for (int i = 0; i < c.presses; ++i) box.nextLightDarkLevel();
        EXPECT_EQ(box.getLightDarkLevel(), c.committed);
        EXPECT_EQ(box.getLightDarkLevelTmp(), c.pending);
        EXPECT_EQ(box.hasChangedLightDarkLevel(), c.committed != c.pending);
        box.decisionLightDarkLevel();
        EXPECT_EQ(box.getLightDarkLevel(), c.pending);
        EXPECT_FALSE(box.hasChangedLightDarkLevel());
    }
}

TEST_F(WaterBoxTest, AMissingOrMistypedKeyKeepsTheLevelAndFlag) {
    waterBox->convertLightDarkLevel(answer(R"({"w_l_d_l":2})"));
    waterBox->convertBoxFlag(answer(R"({"w_b_f":1})"));
    // Null, a string and an array are no numbers, so they act like a missing key instead of
    // resetting the value to 0.
    for (const char* object : {R"({})", R"({"w_l_d_l":"1","w_b_f":"0"})", R"({"w_l_d_l":null,"w_b_f":[0]})"}) {
        SCOPED_TRACE(object);
        waterBox->convertLightDarkLevel(answer(object));
        waterBox->convertBoxFlag(answer(object));
        EXPECT_EQ(waterBox->getLightDarkLevel(), 2u);
        EXPECT_EQ(waterBox->getLightDarkLevelTmp(), 2u);
        EXPECT_TRUE(waterBox->getBoxFlag());
        EXPECT_TRUE(waterBox->getBoxFlagTmp());
    }
}

TEST_F(WaterBoxTest, TheStorageButtonFlipsThePendingFlag) {
    struct Case {
        const char* object;
        bool flag;
    };
    // Numbers other than 0 switch the flag on, here even 0.5 and -1, so the value must not be cut
    // to an integer first.
    for (const Case& c : {Case{R"({"w_b_f":1})", true}, Case{R"({"w_b_f":0})", false}, Case{R"({"w_b_f":0.5})", true},
                          Case{R"({"w_b_f":-1})", true}}) {
        SCOPED_TRACE(c.object);
        waterBox->convertBoxFlag(answer(c.object));
        EXPECT_EQ(waterBox->getBoxFlag(), c.flag);
        EXPECT_EQ(waterBox->getBoxFlagTmp(), c.flag);
        waterBox->nextBoxFlag();
        EXPECT_EQ(waterBox->getBoxFlagTmp(), !c.flag);
        EXPECT_EQ(waterBox->getBoxFlag(), c.flag);
        EXPECT_TRUE(waterBox->hasChangedBoxFlag());
        // A second press returns to the committed value, so there is nothing left to commit.
        waterBox->nextBoxFlag();
        EXPECT_FALSE(waterBox->hasChangedBoxFlag());
        waterBox->nextBoxFlag();
        waterBox->decisionBoxFlag();
        EXPECT_EQ(waterBox->getBoxFlag(), !c.flag);
        EXPECT_FALSE(waterBox->hasChangedBoxFlag());
    }
}

TEST_F(WaterBoxTest, MossAndDropsFollowTheirKeys) {
    waterBox->convertMoss(answer(R"({"m_c":4})"));
    waterBox->convertDropItem(answer(R"({"d_e_c":12,"d_d_c":2})"));
    EXPECT_EQ(waterBox->countMoss(), 4);
    DropItemHolder* drops = waterBox->getDropItemHolder();
    EXPECT_EQ(drops->getItems()->count(), 14u);
    // Without the keys nothing changes; diamonds alone only top up.
    waterBox->convertMoss(answer(R"({"m_c":"9"})"));
    // Without d_e_c the 12 stars are not rebuilt, and one diamond is added to the 2 lying: 12 + 3
    // = 15.
    waterBox->convertDropItem(answer(R"({"d_d_c":3})"));
    EXPECT_EQ(waterBox->countMoss(), 4);
    EXPECT_EQ(drops->getItems()->count(), 15u);
    waterBox->generateTutorialMoss(2);
    EXPECT_EQ(waterBox->countMoss(), 2);
}

TEST_F(WaterBoxTest, TheThumbnailFallsBackToTheSamplePicture) {
    EXPECT_EQ(waterBox->getCapFileName(), "water_cap_7.png");
    engine::Sprite* sample = waterBox->getCap();
    ASSERT_TRUE(shows(sample, "waterbox_cap_sample.png"));
    EXPECT_EQ(sample->getScaleX(), 1.f);

    // A file that exists but can't be decoded falls back the same way as a missing one.
    draw_test::writeText(dir.file("water_cap_7.png"), "no picture");
    EXPECT_TRUE(shows(waterBox->getCap(), "waterbox_cap_sample.png"));

    draw_test::writePng(dir.file("water_cap_8.png"), 232, 136);
    waterBox->setWaterBoxId(8);
    engine::Sprite* cap = waterBox->getCap();
    ASSERT_NE(cap, nullptr);
    EXPECT_FALSE(shows(cap, "waterbox_cap_sample.png"));
    // Width and height are scaled separately to a slot based on 116 by 68, each from the picture's
    // own size.
    EXPECT_FLOAT_EQ(cap->getScaleX(), WindowUtility::resizeX(116) / 232.f);
    EXPECT_FLOAT_EQ(cap->getScaleY(), WindowUtility::resizeY(68) / 136.f);

    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("waterbox_cap_sample.png");
    waterBox->setWaterBoxId(9);
    EXPECT_EQ(waterBox->getCap(), nullptr);
}

TEST_F(WaterBoxTest, DuringAVisitEveryThumbnailIsTheSamePicture) {
    draw_test::writePng(dir.file("water_cap_7.png"), 232, 136);
    core()->accessFriend(nullptr);
    // The aquarium's own picture exists, yet it is ignored until accessHome ends the visit.
    EXPECT_TRUE(shows(waterBox->getCap(), "fish_intank.png"));
    core()->accessHome();
    EXPECT_FALSE(shows(waterBox->getCap(), "fish_intank.png"));
}

// ASSERT_NE needs a function returning void and leaves only this helper when it fails; the calling
// test runs on.
void addItem(WaterBox* box, Item::ITEM_TYPE type) {
    Item* item = ItemFactory::createItem(type);
    ASSERT_NE(item, nullptr) << type;
    box->addItem(item);
}

TEST_F(WaterBoxTest, BubblesAreThoseOfTheCurrentAquariumOfTheShownSet) {
    core()->initSetUp(answer(R"({"waterbox_0":{"w_i":1},"waterbox_1":{"w_i":2}})"));
    WaterBoxManager* set = core()->getWaterBoxManager();
    WaterBox* first = set->getWaterBox(1);
    WaterBox* second = set->getWaterBox(2);
    addItem(first, 6);
    addItem(second, 218);
    // Aquarium 1 is current and its item 6 makes no bubbles. The 218 in aquarium 2 counts only
    // after the switch, and then for whichever aquarium is asked, even one outside the set.
    EXPECT_FALSE(first->existBubble());
    EXPECT_FALSE(second->existBubble());
    ASSERT_TRUE(set->switchWaterBox(2));
    EXPECT_TRUE(first->existBubble());
    EXPECT_TRUE(waterBox->existBubble());
    for (Item::ITEM_TYPE type : {7, 263}) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(set->switchWaterBox(1));
        // Emptied first so that the bubbles can come from this type alone.
        first->removeItemAll();
        addItem(first, type);
        EXPECT_TRUE(second->existBubble());
    }
}

TEST_F(WaterBoxTest, IncomingItemsWaitInTheirOwnHolder) {
    waterBox->willAddItem(ItemFactory::createItem(3));
    EXPECT_EQ(waterBox->getItemHolderCount(), 0);
    EXPECT_EQ(waterBox->getWillItemHolder()->getRowset()->count(), 1u);
}

}  // namespace
