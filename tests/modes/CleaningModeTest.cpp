// Cleaning mode on the home scene: one dirt per move step, golden dirt and
// its sparkle, every star and diamond under the finger, and the close
// command reaching the local server.
#include "AquariumFixture.h"
#include "Util/AppToolBox.h"
#include "Util/MenuButton.h"
#include "engine/draw/ParticleBatchNode.h"
#include "engine/draw/ParticleSystemQuad.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "model/DropItemHolder.h"
#include "model/DropItemSprite.h"
#include "model/MossSprite.h"

namespace modestest {
namespace {

class CleaningModeTest : public AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        parkAll();
        home->delegate_beganOpenMenuBoard();
        home->delegate_clickedCleaningButton();
        ASSERT_TRUE(mode->isCleaningMode());
    }
    static engine::Array* mosses() { return currentWaterBox()->getMosses(); }
    static MossSprite* mossAt(unsigned i) { return static_cast<MossSprite*>(mosses()->objectAtIndex(i)); }
    static engine::Array* drops() { return currentWaterBox()->getDropItemHolder()->getItems(); }
    static DropItemSprite* dropAt(unsigned i) { return static_cast<DropItemSprite*>(drops()->objectAtIndex(i)); }
    int totalExp() const { return GameCore::sharedGameCore()->getPlayer()->getTotalExperience(); }
    int systemDiamonds() const { return GameCore::sharedGameCore()->getPlayer()->getSystemDiamond(); }
    unsigned marks() const { return water->getExperienceBatchNode()->getChildrenCount(); }
    // A finger put down at (x, y) and moved a little: one move step there.
    void wipe(float x, float y) {
        touches()->injectTouchBegan(1, x + 2.f, y);
        touches()->injectTouchMoved(1, x, y);
        touches()->injectTouchEnded(1, x, y);
    }
    std::vector<test_support::ReceivedRequest> closeRequests() { return requestsFor("close_clean_mode"); }
    // Every dirt and drop off the water but the ones a test places.
    static void parkDirtAndDrops() {
        for (engine::Ref* ref : *mosses()) static_cast<MossSprite*>(ref)->setPosition(-3000.f, -3000.f);
        for (engine::Ref* ref : *drops()) static_cast<DropItemSprite*>(ref)->setPosition(-3000.f, -3000.f);
    }
};

// Tests that the dirt and drops lie on the layer: dirt above the end button's height, drops on the sand.
TEST_F(CleaningModeTest, DirtAndDropsAreLaidOut) {
    ASSERT_EQ(mosses()->count(), 6u);
    ASSERT_EQ(drops()->count(), 5u);
    const float endY = water->getEndButton()->getPositionY();
    for (engine::Ref* ref : *mosses()) {
        MossSprite* moss = static_cast<MossSprite*>(ref);
        EXPECT_EQ(moss->getParent(), water->getBatchNodeCleaning());
        EXPECT_GE(moss->getPositionY(), endY);
    }
    for (engine::Ref* ref : *drops()) {
        DropItemSprite* drop = static_cast<DropItemSprite*>(ref);
        EXPECT_EQ(drop->getParent(), water->getBatchNodeDropitem());
        EXPECT_LE(drop->getPositionY(), 66.f);
    }
    engine::Image picture;
    ASSERT_TRUE(director()->renderPicture(&picture));
    EXPECT_TRUE(engine::saveImageFile(picture, "aquarium_cleaning.png"));
}

// Tests that a finger lying still wipes nothing, and one move step wipes one dirt of two under it.
TEST_F(CleaningModeTest, OneDirtPerMoveStep) {
    parkDirtAndDrops();
    mossAt(0)->setPosition(400.f, 400.f);
    mossAt(1)->setPosition(404.f, 400.f);
    const int exp = totalExp();
    touches()->tap(402.f, 400.f);
    EXPECT_EQ(mosses()->count(), 6u);
    wipe(402.f, 400.f);
    EXPECT_EQ(mosses()->count(), 5u);
    EXPECT_EQ(totalExp() - exp, 1);
    EXPECT_TRUE(water->getCleanedSomething());
    wipe(402.f, 400.f);
    EXPECT_EQ(mosses()->count(), 4u);
    EXPECT_EQ(totalExp() - exp, 2);
}

// Tests that a golden dirt gives 10 with its mark and takes its sparkle with it.
TEST_F(CleaningModeTest, AGoldenDirtGivesTenAndTakesItsSparkle) {
    parkDirtAndDrops();
    MossSprite* gold = mossAt(0);
    gold->setGoldState(1);
    gold->setParticle(AppToolBox::createParticle("stain_effect.plist"));
    ASSERT_NE(gold->getParticle(), nullptr);
    water->growMoss();
    ASSERT_EQ(gold->getParticle()->getParent(), water->getMossSparkleBatchNode());
    parkDirtAndDrops();
    gold->setPosition(500.f, 450.f);
    const int exp = totalExp();
    const unsigned before = marks();
    wipe(500.f, 450.f);
    EXPECT_EQ(totalExp() - exp, 10);
    EXPECT_EQ(marks(), before + 1);
    EXPECT_EQ(water->getMossSparkleBatchNode()->getChildrenCount(), 0u);
}

// Tests that one step picks every star and diamond under the finger, with marks only for the pictured values.
TEST_F(CleaningModeTest, StarsAndDiamondsUnderTheFinger) {
    parkDirtAndDrops();
    ASSERT_EQ(dropAt(0)->getTag(), DROP_ITEMS_EXP);
    ASSERT_EQ(dropAt(3)->getTag(), DROP_ITEMS_DIAMOND);
    dropAt(0)->setValue(5);
    dropAt(1)->setValue(1);
    dropAt(3)->setValue(2);
    dropAt(4)->setValue(1);
    for (unsigned i : {0u, 1u, 3u, 4u}) dropAt(i)->setPosition(300.f, 40.f);
    const int exp = totalExp();
    const int diamonds = systemDiamonds();
    const unsigned before = marks();
    wipe(300.f, 40.f);
    EXPECT_EQ(totalExp() - exp, 6);
    EXPECT_EQ(systemDiamonds() - diamonds, 3);
    // Marks for the star worth 1 and the diamond worth 1 only.
    EXPECT_EQ(marks(), before + 2);
    EXPECT_EQ(drops()->count(), 1u);
}

// Tests the close command at home: the moss left and the stars and diamonds picked since the start.
TEST_F(CleaningModeTest, TheCloseCommandAtHomeReachesTheServer) {
    parkDirtAndDrops();
    const int startExp = totalExp();
    mossAt(0)->setPosition(400.f, 400.f);
    dropAt(0)->setPosition(300.f, 40.f);
    dropAt(3)->setPosition(300.f, 40.f);
    wipe(400.f, 400.f);
    wipe(300.f, 40.f);
    tapEnd();
    EXPECT_TRUE(mode->isNormalMode());
    const test_support::ReceivedRequest sent = onlyCloseCommand("close_clean_mode", startExp);
    EXPECT_EQ(sent.field("c_w_b_i"), "1");
    EXPECT_EQ(sent.field("m_c"), "5");
    EXPECT_EQ(sent.field("d_e_g_c"), "1");
    EXPECT_EQ(sent.field("d_d_g_c"), "1");
    EXPECT_EQ(sent.field("friend_member_id"), "");
}

// Tests that picking only a diamond still counts as cleaning, and that nothing wiped sends nothing.
TEST_F(CleaningModeTest, ADiamondAloneIsCleaningAndNothingSendsNothing) {
    tapEnd();
    frames(5);
    EXPECT_TRUE(closeRequests().empty());

    home->delegate_beganOpenMenuBoard();

    home->delegate_clickedCleaningButton();
    parkDirtAndDrops();
    dropAt(3)->setPosition(300.f, 40.f);
    wipe(300.f, 40.f);
    EXPECT_TRUE(water->getCleanedSomething());
    tapEnd();
    ASSERT_EQ(httpsServer->waitForRequests(1), 1u);
    EXPECT_EQ(closeRequests().size(), 1u);
}

}  // namespace
}  // namespace modestest
