// The end of an edit mode: which command stores the arrangement (the one
// the mode's changes call for, or none), the scene paused while the mode
// runs, the sync answers and their failure.
#include <functional>

#include "EditFixture.h"
#include "engine/Scheduler.h"
#include "model/FishHolder.h"
#include "model/ItemHolder.h"
#include "scene/SignInScene.h"

namespace edittest {
namespace {

struct EndCase {
    const char* name;
    bool fishMode;
    // What the player does in the mode before closing it.
    std::function<void(EditTest*)> change;
    // The page sent when the mode ends; empty for none.
    const char* page;
    // A form field the command carries, and its value ("" for none).
    const char* field;
    const char* value;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class EditEndTest : public EditTest, public ::testing::WithParamInterface<EndCase> {
public:
    void dropOnTank2() {
        if (mode->isFishEditMode()) {
            drag(mode->getFocusFish(), centreOf(tank(2)));
        } else {
            drag(mode->getFocusItem(), centreOf(tank(2)));
        }
    }
    void pressLight() { tap(water->getLightButton()); }
    void pressStorage() { tap(water->getBoxButton()); }
    void pressResize() { tap(home->getFishEditLayer()->getResizeButton()); }
};

const EndCase kEnds[] = {
    {"FishMovedSendsTheSync", true, [](EditTest* t) { static_cast<EditEndTest*>(t)->dropOnTank2(); },
     "fish_update_sync", "fish_1_destination_waterbox_id", "2"},
    {"FishLightChangedSendsTheStatus", true, [](EditTest* t) { static_cast<EditEndTest*>(t)->pressLight(); },
     "change_waterbox_status", "w_l_d_l", "1"},
    {"FishLightAndSizeChangedSendTheStatusWithTheFish", true,
     [](EditTest* t) {
         static_cast<EditEndTest*>(t)->pressLight();
         static_cast<EditEndTest*>(t)->pressResize();
     },
     "change_waterbox_status_and_fish", "w_l_d_l", "1"},
    {"FishSizeOnlySendsTheSilentCommand", true, [](EditTest* t) { static_cast<EditEndTest*>(t)->pressResize(); },
     "change_waterbox_status_and_fish", "w_l_d_l", ""},
    {"FishNothingChangedSendsNothing", true, [](EditTest*) {}, "", "", ""},
    {"ItemMovedSendsTheSync", false, [](EditTest* t) { static_cast<EditEndTest*>(t)->dropOnTank2(); },
     "item_update_sync", "item_11_destination_waterbox_id", "2"},
    {"ItemStorageChangedSendsTheSync", false, [](EditTest* t) { static_cast<EditEndTest*>(t)->pressStorage(); },
     "item_update_sync", "w_b_f", "1"},
    {"ItemNothingChangedSendsThePlacement", false, [](EditTest*) {}, "item_update", "w_b_f", ""},
};

// Tests each branch of the end of an edit mode: the command sent, or none, and what it carries.
TEST_P(EditEndTest, TheEndSendsTheCommandItsChangesCallFor) {
    const EndCase& c = GetParam();
    start();
    if (c.fishMode) {
        longPress(fish(1));
        ASSERT_TRUE(mode->isFishEditMode());
    } else {
        longPress(item(11));
        ASSERT_TRUE(mode->isItemEditMode());
    }
    c.change(this);
    closeMode();
    EXPECT_TRUE(mode->isNormalMode());
    const std::vector<std::string> sent = commandsSent();
    if (!*c.page) {
        EXPECT_TRUE(sent.empty()) << ::testing::PrintToString(sent);
        return;
    }
    ASSERT_EQ(sent, std::vector<std::string>{c.page});
    const auto request = httpsServer->requests().front();
    EXPECT_EQ(request.field(c.field), c.value) << c.field;
}

INSTANTIATE_TEST_SUITE_P(Branches, EditEndTest, ::testing::ValuesIn(kEnds),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

// Tests that the scene's timers stop for the mode and run again once its sync answer came.
TEST_F(EditTest, TheSceneIsPausedWhileTheModeRuns) {
    start();
    engine::Scheduler* scheduler = director()->getScheduler();
    ASSERT_FALSE(scheduler->isTargetPaused(home));
    longPress(fish(1));
    ASSERT_TRUE(mode->isFishEditMode());
    EXPECT_TRUE(scheduler->isTargetPaused(home));
    EXPECT_FALSE(home->getMenuLayer()->isVisible() && home->getWaterBoxLayer()->getSwitcherButton()->isVisible());
    EXPECT_TRUE(home->getStatusLayer()->isLocked());
    EXPECT_TRUE(home->getFishEditLayer()->isBoardVisible());
    tap(water->getLightButton());
    closeMode();
    EXPECT_TRUE(scheduler->isTargetPaused(home)) << "paused until the sync answer";
    flushCommands();
    EXPECT_FALSE(scheduler->isTargetPaused(home));
    EXPECT_EQ(currentWaterBox()->getLightDarkLevel(), 1u) << "the answer commits the light level";
    EXPECT_FALSE(home->getFishEditLayer()->isBoardVisible());
    EXPECT_TRUE(home->getWaterBoxLayer()->getSwitcherButton()->canTouch());
}

// Tests that a fish dropped on another aquarium's button leaves the aquarium at once and arrives with the answer.
TEST_F(EditTest, AMovedFishArrivesWithTheSyncAnswer) {
    start();
    httpsServer->answerPage(kRoute, "fish_update_sync", test_support::ServerAnswer::json(withFishMoved(1, 2)));
    longPress(fish(1));
    drag(fish(1), centreOf(tank(2)));
    EXPECT_EQ(fish(1), nullptr);
    EXPECT_EQ(waterBox(2)->getWillFishHolder()->getRowset()->count(), 1u);
    EXPECT_TRUE(GameCore::sharedGameCore()->getWaterBoxManager()->getWaitingWillMove());
    EXPECT_EQ(tank(2)->getScale(), 1.f) << "the target button is back at rest";
    closeMode();
    flushCommands();
    EXPECT_FALSE(GameCore::sharedGameCore()->getWaterBoxManager()->getWaitingWillMove());
    EXPECT_EQ(waterBox(2)->getWillFishHolder()->getRowset()->count(), 0u);
    ASSERT_EQ(waterBox(2)->getFishes()->count(), 1u);
    EXPECT_EQ(static_cast<Fish*>(waterBox(2)->getFishes()->objectAtIndex(0))->getId(), 1);
    EXPECT_EQ(currentWaterBox()->getFishes()->count(), 2u);
}

// Tests that a refused sync returns the game to the sign-in scene: no half-stored move stays on the device.
TEST_F(EditTest, ARefusedSyncRebootsTheGame) {
    start();
    httpsServer->answerPage(kRoute, "fish_update_sync",
                            test_support::ServerAnswer::json("{\"exception\":1,\"message\":\"no\"}"));
    const unsigned clears = Server::sharedServer()->getQueueClearCount();
    longPress(fish(1));
    drag(fish(1), centreOf(tank(2)));
    closeMode();
    ASSERT_TRUE(test_support::stepFramesUntil([&] {
        director()->mainLoop(kFrame);
        return Server::sharedServer()->getQueueClearCount() > clears;
    }));
    frames(2);
    ASSERT_FALSE(testsupport::boardTexts(home->getMessageLayer()).empty()) << "the restart board";
    seconds(0.5f);
    pressOk(home->getMessageLayer());
    seconds(1.f);
    EXPECT_NE(dynamic_cast<SignInScene*>(runningLayer()), nullptr);
}

// Tests that the item edit mode's end takes the aquarium's thumbnail also when nothing changed; fish edit never does.
TEST_F(EditTest, OnlyTheItemModeTakesTheThumbnail) {
    start();
    const std::string cap = writable + "/water_cap_1.png";
    longPress(fish(1));
    closeMode();
    flushCommands();
    EXPECT_FALSE(std::filesystem::exists(cap));
    longPress(item(11));
    closeMode();
    flushCommands();
    EXPECT_TRUE(std::filesystem::exists(cap));
}


// Tests the tank button inside item edit mode: the placement is stored, the switch runs once behind the cover,
// and the mode goes on in the new aquarium on its first item.
TEST_F(EditTest, ATankButtonSwitchesInsideTheItemMode) {
    start();
    longPress(item(11));
    tap(tank(2));
    tap(tank(3));
    EXPECT_TRUE(mode->isItemEditMode()) << "the mode stays on";
    seconds(1.5f);
    EXPECT_EQ(currentWaterBox()->getWaterBoxId(), 2) << "the second button changed nothing";
    EXPECT_FALSE(water->isSwitchingInEditMode());
    EXPECT_FALSE(home->isSwitchingWaterBox());
    ASSERT_TRUE(mode->isItemEditMode());
    EXPECT_EQ(mode->getFocusItem(), item(13));
    EXPECT_TRUE(water->getCloseButton()->isVisible());
    EXPECT_TRUE(home->getItemEditLayer()->getBoard()->isVisible());
    EXPECT_EQ(water->getNextWaterBox(), nullptr);
    EXPECT_EQ(commandsSent(), std::vector<std::string>{"item_update"});
    EXPECT_TRUE(director()->getScheduler()->isTargetPaused(home));
    closeMode();
    flushCommands();
    EXPECT_TRUE(mode->isNormalMode());
    EXPECT_FALSE(director()->getScheduler()->isTargetPaused(home));
}

// Tests a fish moved to the second aquarium and the tank button pressed: the sync answer comes first, then the
// switch, and the mode goes on with the moved fish in the new aquarium.
TEST_F(EditTest, AFishFollowsItsMoveToTheNextAquarium) {
    start();
    httpsServer->answerPage(kRoute, "fish_update_sync", test_support::ServerAnswer::json(withFishMoved(1, 2)));
    longPress(fish(1));
    drag(fish(1), centreOf(tank(2)));
    tap(tank(2));
    flushCommands();
    seconds(1.5f);
    EXPECT_EQ(pages().front(), "fish_update_sync");
    ASSERT_EQ(currentWaterBox()->getWaterBoxId(), 2);
    ASSERT_TRUE(mode->isFishEditMode());
    ASSERT_NE(mode->getFocusFish(), nullptr);
    EXPECT_EQ(mode->getFocusFish()->getId(), 1);
    EXPECT_NE(mode->getFocusFish()->getSprite()->getParent(), nullptr) << "placed in the new aquarium";
}

}  // namespace
}  // namespace edittest
