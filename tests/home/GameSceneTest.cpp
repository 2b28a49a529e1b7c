// The game scene base on the home scene: timers, touch routing, food mode,
// level-up mode, the tank switch behind the black cover, and the verdicts.
#include "HomeFixture.h"
#include "Util/NetworkLayer.h"
#include "Util/OnePointHelpLayer.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "scene/SignInScene.h"
#include "scene/WindowMode.h"

namespace hometest {
namespace {

constexpr const char* kBubbleEffect = "diving1_custom12.ogg";
constexpr const char* kKnockEffect = "car01_custom10.ogg";

class GameSceneTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        signIn();
        home = startHome();
        ASSERT_NE(home, nullptr);
        // The first start's help pictures would take the touches.
        while (home->getOnePointHelpLayer() && home->getOnePointHelpLayer()->isShowing()) {
            touches()->tap(1.f, 1.f);
        }
    }

    Fish* firstFish() { return static_cast<Fish*>(currentWaterBox()->getFishes()->objectAtIndex(0)); }

    SelfGameScene* home = nullptr;
};

// Tests that the depth shuffle runs every 5 s from the entrance.
TEST_F(GameSceneTest, TheDepthShuffleRunsEveryFiveSeconds) {
    WaterLayer* water = home->getWaterLayer();
    seconds(4.8f);
    EXPECT_EQ(water->getDepthShuffles(), 0);
    seconds(0.4f);
    EXPECT_EQ(water->getDepthShuffles(), 1);
    seconds(5.f);
    EXPECT_EQ(water->getDepthShuffles(), 2);
}

// Tests that the hunger timer brings every fish to the game clock every 15 s, except in fish detail mode.
TEST_F(GameSceneTest, TheHungerTimerRefreshesTheFishEveryFifteenSeconds) {
    Fish* fish = firstFish();
    // Ten minutes have passed by the game clock: 40 steps of 15 s.
    setUptime(100 + 600);
    seconds(14.8f);
    EXPECT_EQ(fish->getHungryPercent(), 100);
    seconds(0.4f);
    EXPECT_EQ(fish->getHungryPercent(), 60);

    setUptime(100 + 900);
    home->getWindowMode()->fishDetailMode();
    seconds(15.f);
    EXPECT_EQ(fish->getHungryPercent(), 60);
    home->getWindowMode()->normalMode();
    seconds(15.f);
    EXPECT_EQ(fish->getHungryPercent(), 40);
}

// Tests that the grow timer resizes a growing fish every 5 s by its share of the grow time.
TEST_F(HomeTest, TheGrowTimerResizesAGrowingFishEveryFiveSeconds) {
    signIn("growing.json");
    ASSERT_NE(startHome(), nullptr);
    Fish* fish = nullptr;
    for (engine::Ref* ref : *currentWaterBox()->getFishes()) {
        if (!static_cast<Fish*>(ref)->getFullGrown()) fish = static_cast<Fish*>(ref);
    }
    ASSERT_NE(fish, nullptr);
    const int64_t growSeconds = static_cast<int64_t>(Fish::growTimeMinute(fish->getFishType())) * 60;
    ASSERT_GT(growSeconds, 0);
    // Half the grow time has passed by the game clock.
    setUptime(100 + growSeconds / 2);
    const float before = fish->getSprite()->getScale();
    seconds(4.8f);
    EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), before);
    seconds(0.4f);
    EXPECT_NEAR(fish->getSprite()->getScale(), 0.75f, 0.01f);
    setUptime(100 + growSeconds);
    seconds(5.f);
    EXPECT_TRUE(fish->getFullGrown());
    EXPECT_FLOAT_EQ(fish->getSprite()->getScale(), 1.f);
}

// Tests that a touch in food mode throws at once, then every 0.1 s up to 11 more while the finger stays.
TEST_F(GameSceneTest, AFoodTouchThrowsAtOnceThenElevenMoreAtMost) {
    WaterLayer* water = home->getWaterLayer();
    home->delegate_clickedFoodButton();
    ASSERT_TRUE(home->getWindowMode()->isFoodMode());
    EXPECT_FALSE(home->getStatusLayer()->isShown());
    EXPECT_TRUE(home->getStatusLayer()->isLocked());

    touches()->injectTouchBegan(1, 300.f, 300.f);
    EXPECT_EQ(water->getThrownFood(), 1);
    seconds(0.3f);
    EXPECT_EQ(water->getThrownFood(), 4);
    touches()->injectTouchMoved(1, 350.f, 280.f);
    EXPECT_EQ(water->getThrowPoint(), engine::Vec2(350.f, 280.f));
    seconds(2.f);
    EXPECT_EQ(water->getThrownFood(), 12);
    touches()->injectTouchEnded(1, 350.f, 280.f);

    // Lifting the finger stops the throwing at once.
    touches()->injectTouchBegan(2, 300.f, 300.f);
    seconds(0.2f);
    touches()->injectTouchEnded(2, 300.f, 300.f);
    const int thrown = water->getThrownFood();
    EXPECT_EQ(thrown, 15);
    seconds(1.f);
    EXPECT_EQ(water->getThrownFood(), thrown);

    home->delegate_clickedFoodModeCancelButton();
    EXPECT_TRUE(home->getWindowMode()->isNormalMode());
    EXPECT_TRUE(home->getStatusLayer()->isShown());
    EXPECT_FALSE(home->getStatusLayer()->isLocked());
    EXPECT_FALSE(home->getMenuLayer()->isLocked());
}

// Tests that in level-up mode the auto food throws nothing, while the food keeps sinking after food mode.
TEST_F(GameSceneTest, LevelUpModeStopsTheAutoFoodButNotTheFoodStep) {
    WaterLayer* water = home->getWaterLayer();
    home->delegate_clickedFoodButton();
    touches()->injectTouchBegan(1, 300.f, 300.f);
    home->delegate_startLevelup();
    const int steps = water->getFoodSteps();
    seconds(1.f);
    EXPECT_EQ(water->getThrownFood(), 1);
    EXPECT_GT(water->getFoodSteps(), steps);
    touches()->injectTouchEnded(1, 300.f, 300.f);
}

// Tests that a second level-up while the board shows keeps the mode the board returns to.
TEST_F(GameSceneTest, ASecondLevelUpKeepsTheModeToReturnTo) {
    WindowMode* mode = home->getWindowMode();
    home->delegate_clickedFoodButton();
    home->delegate_startLevelup();
    home->delegate_startLevelup();
    EXPECT_TRUE(mode->isLevelupMode());
    home->delegate_clickedLevelUpCloseButton();
    EXPECT_TRUE(mode->isFoodMode());
    EXPECT_EQ(mode->getPreMode(), WindowMode::MODE_LEVELUP);
}

// Tests that a tap in the plain aquarium knocks once the tutorial is over.
TEST_F(GameSceneTest, ATapInThePlainAquariumKnocks) {
    touches()->tap(200.f, 200.f);
    EXPECT_EQ(played(kKnockEffect), 1);
}

// Tests the switch behind the black cover: paused, switched after 0.5 s, uncovered and the back key on after 1 s.
TEST_F(GameSceneTest, TheTankSwitchRunsBehindTheBlackCoverOnSchedule) {
    WaterLayer* water = home->getWaterLayer();
    const unsigned children = home->getChildrenCount();
    home->delegate_replaceWaterBox(2);
    EXPECT_TRUE(home->isSwitchingWaterBox());
    EXPECT_FALSE(home->isKeypadEnabled());
    EXPECT_EQ(home->getChildrenCount(), children + 1);
    seconds(0.4f);
    EXPECT_EQ(currentWaterBox()->getWaterBoxId(), 1);
    seconds(0.2f);
    EXPECT_EQ(currentWaterBox()->getWaterBoxId(), 2);
    EXPECT_TRUE(home->isSwitchingWaterBox());
    EXPECT_FALSE(home->isKeypadEnabled());
    // The new tank holds a bubble item: its sound starts with the switch.
    EXPECT_TRUE(home->getBubbleSound());
    EXPECT_EQ(played(kBubbleEffect), 1);
    // The old tank's fish left the layer, the new one's came.
    // (each in its species' batch node under the layer's object node)
    engine::Node* batch = static_cast<Fish*>(currentWaterBox()->getFishes()->objectAtIndex(0))->getSprite()->getParent();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), water->getObjectNode());
    seconds(0.5f);
    EXPECT_FALSE(home->isSwitchingWaterBox());
    EXPECT_TRUE(home->isKeypadEnabled());
    EXPECT_EQ(home->getChildrenCount(), children);
    seconds(1.2f);
    EXPECT_EQ(played(kBubbleEffect), 2);

    // Back to the tank without bubbles: the sound stops.
    home->delegate_replaceWaterBox(1);
    seconds(1.1f);
    EXPECT_FALSE(home->getBubbleSound());
    seconds(2.4f);
    EXPECT_EQ(played(kBubbleEffect), 2);
}

// Tests that a switch to a tank that does not exist still lifts the cover and gives the scene back.
TEST_F(GameSceneTest, AFailedTankSwitchStillUncoversAndResumes) {
    WaterLayer* water = home->getWaterLayer();
    const unsigned children = home->getChildrenCount();
    seconds(2.f);
    home->delegate_replaceWaterBox(99);
    seconds(1.1f);
    EXPECT_EQ(currentWaterBox()->getWaterBoxId(), 1);
    EXPECT_FALSE(home->isSwitchingWaterBox());
    EXPECT_TRUE(home->isKeypadEnabled());
    EXPECT_EQ(home->getChildrenCount(), children);
    // The timers run again (the depth shuffle stood still for the 0.5 s before the switch) and the fish swim on.
    seconds(2.5f);
    EXPECT_EQ(water->getDepthShuffles(), 1);
    EXPECT_GT(firstFish()->getSprite()->getNumberOfRunningActions(), 0u);
}

struct VerdictCase {
    const char* name;
    void (GameScene::*verdict)(const std::string&);
    const char* text;
    bool board;        // a board shows
    bool toSignIn;     // its OK (or, without a board, the verdict) returns to the sign-in scene
    bool holds;        // which then waits for the next return from the background
    int storePages;    // the OK opens the store page
};

void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class VerdictTest : public GameSceneTest, public ::testing::WithParamInterface<VerdictCase> {};

// Tests each verdict's board and where its OK leads.
TEST_P(VerdictTest, EachVerdictShowsItsBoardAndLeadsOn) {
    const VerdictCase& c = GetParam();
    picturesPresent();
    home->getNetworkLayer()->start();
    (home->*c.verdict)(c.text);
    EXPECT_FALSE(home->getNetworkLayer()->runningIndicator());
    MessageLayer* messages = home->getMessageLayer();
    EXPECT_EQ(messages->getMessageBoards()->count(), c.board ? 1u : 0u);
    if (c.board) {
        seconds(0.5f);
        pressOk(messages);
    }
    seconds(1.f);
    auto* signIn = dynamic_cast<SignInScene*>(runningLayer());
    EXPECT_EQ(signIn != nullptr, c.toSignIn);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.versionup"), c.storePages);
    if (!signIn) return;
    // The sign-in scene's step ran once: holding, it only let go of the hold.
    EXPECT_EQ(signIn->getRequestStepRuns(), 1u);
    EXPECT_EQ(signIn->isSigningIn(), !c.holds);
    EXPECT_FALSE(signIn->hasOneTimeBreak());
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, VerdictTest,
    ::testing::Values(VerdictCase{"RebootWithoutText", &GameScene::delegate_reboot, "", false, true, false, 0},
                      VerdictCase{"RebootWithText", &GameScene::delegate_reboot, "again", true, true, false, 0},
                      VerdictCase{"Maintenance", &GameScene::delegate_maintenance, "closed", true, true, true, 0},
                      VerdictCase{"MovedAccount", &GameScene::delegate_extend, "moved", true, true, true, 0},
                      VerdictCase{"End", &GameScene::delegate_end, "", true, true, true, 0},
                      VerdictCase{"Update", &GameScene::delegate_update, "update", true, false, false, 1},
                      VerdictCase{"Failed", &GameScene::delegate_requestFailed, "no", true, false, false, 0},
                      VerdictCase{"Offline", &GameScene::delegage_offline, "off", true, false, false, 0}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hometest
