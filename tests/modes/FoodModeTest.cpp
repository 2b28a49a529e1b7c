// Food mode on the home scene: throws per held touch, sinking, eating and its
// experience, chasing, and the close command reaching the local server.
#include "AquariumFixture.h"
#include "Util/MenuButton.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/PlayerLevel.h"
#include "scene/FoodSprite.h"

namespace modestest {
namespace {

constexpr const char* kFoodEffect = "bosu40.ogg";

class FoodModeTest : public AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        parkAll();
        for (engine::Ref* ref : *currentWaterBox()->getFishes()) static_cast<Fish*>(ref)->setHungryPercent(100);
        home->delegate_beganOpenMenuBoard();
        home->delegate_clickedFoodButton();
        ASSERT_TRUE(mode->isFoodMode());
    }
    unsigned pellets() const { return water->getFoodBatchNode()->getChildrenCount(); }
    int totalExp() const { return GameCore::sharedGameCore()->getPlayer()->getTotalExperience(); }
    std::vector<test_support::ReceivedRequest> closeRequests() { return requestsFor("close_food_mode"); }
};

// Tests that a held touch throws three pellets at once and every 0.1 s up to twelve throws, with the food
// sound on every other throw.
TEST_F(FoodModeTest, ThrowsPerHeldTouch) {
    touches()->injectTouchBegan(1, 300.f, 500.f);
    EXPECT_EQ(pellets(), 3u);
    seconds(2.f);
    EXPECT_EQ(pellets(), 36u);
    EXPECT_EQ(played(kFoodEffect), 6);
    touches()->injectTouchEnded(1, 300.f, 500.f);
    EXPECT_EQ(water->getThrowPoint(), engine::Vec2());
    // The first pellet of a throw lies on the finger, the others within the spread square.
    for (engine::Ref* ref : *water->getFoods()) {
        const engine::Vec2 start = static_cast<FoodSprite*>(ref)->getStartPoint();
        EXPECT_LE(std::abs(start.x - 300.f), 21.f);
        EXPECT_LE(std::abs(start.y - 500.f), 21.f);
    }
}

// Tests the sinking limit: a pellet thrown at the bottom edge goes at once, one sunk 100 points goes.
TEST_F(FoodModeTest, PelletsVanishAtTheirLimits) {
    const struct {
        const char* name;
        engine::Vec2 start;
        float sunk;
        bool gone;
    } cases[] = {
        {"thrown at y 0", {300.f, 0.f}, 0.f, true},
        {"thrown below the edge", {300.f, -5.f}, 0.f, true},
        {"sunk 99.9", {300.f, 400.f}, 99.9f, false},
        {"sunk 100", {300.f, 400.f}, 100.f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FoodSprite* food = FoodSprite::createWithSpriteFrameName("food_red.png");
        ASSERT_NE(food, nullptr);
        food->setPosition(c.start);
        food->setPosition(c.start.x, c.start.y - c.sunk);
        EXPECT_EQ(food->getStartPoint(), c.start);
        EXPECT_EQ(food->checkOverDropLimit(), c.gone);
    }
    water->memoryThrowFoodPoint(engine::Vec2(300.f, 0.5f));
    water->throwFood();
    water->resetMemoryThrowFoodPoint();
    frames(1);
    // The one on the throw point was at 0.5, the spread ones may lie below the edge: none outlives a frame
    // unless it started above 0.
    for (engine::Ref* ref : *water->getFoods()) EXPECT_GT(static_cast<FoodSprite*>(ref)->getStartPoint().y, 0.f);
}

// Tests who eats and what it earns: the three pellets of a throw on a fish are bitten while it is not full;
// a bite earns 1 unless it fills the fish; a full fish does not eat.
TEST_F(FoodModeTest, EatingThresholdsAndExperience) {
    const struct {
        const char* name;
        int hunger;
        unsigned eaten;
        int after;
        int exp;
    } cases[] = {
        {"starving: three bites", 10, 3, 85, 3},
        {"hungry: the second bite fills", 50, 2, 100, 1},
        {"the filling bite", 80, 1, 100, 0},
        {"just below full", 99, 1, 100, 0},
        {"full", 100, 0, 100, 0},
    };
    Fish* fish = fishAt(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fish->setHungryPercent(c.hunger);
        place(fish, 400.f, 300.f, -50.f);
        const int exp = totalExp();
        const unsigned marks = water->getExperienceBatchNode()->getChildrenCount();
        water->memoryThrowFoodPoint(engine::Vec2(400.f, 300.f));
        water->throwFood();
        water->resetMemoryThrowFoodPoint();
        ASSERT_EQ(pellets(), 3u);
        water->stepFoodMode(0.f);
        EXPECT_EQ(fish->getHungryPercent(), c.after);
        EXPECT_EQ(totalExp() - exp, c.exp);
        EXPECT_EQ(water->getExperienceBatchNode()->getChildrenCount() - marks, static_cast<unsigned>(c.exp));
        EXPECT_EQ(3u - pellets(), c.eaten);
        water->emptyFood();
        fish->stopSwim();
    }
    EXPECT_TRUE(water->getFoodGainedExperience());
}

// Tests that a hungry fish swims to a pellet in its sensor, but a full fish does not.
TEST_F(FoodModeTest, HungryFishChasePellets) {
    Fish* hungry = fishAt(0);
    Fish* full = fishAt(1);
    hungry->setHungryPercent(10);
    place(hungry, 300.f, 300.f, -50.f);
    place(full, 300.f, 300.f, -40.f);
    water->memoryThrowFoodPoint(engine::Vec2(450.f, 320.f));
    water->throwFood();
    water->resetMemoryThrowFoodPoint();
    frames(20);
    EXPECT_GT(hungry->getSprite()->getPositionX(), 300.f);
    EXPECT_EQ(full->getSprite()->getPosition(), engine::Vec2(300.f, 300.f));
}

// Tests that ending the mode after a bite that earned sends the close command with its keys, once.
TEST_F(FoodModeTest, TheCloseCommandReachesTheServer) {
    Fish* fish = fishAt(0);
    fish->setHungryPercent(30);
    place(fish, 400.f, 300.f, -50.f);
    const int startExp = totalExp();
    touches()->injectTouchBegan(1, 400.f, 300.f);
    frames(1);
    touches()->injectTouchEnded(1, 400.f, 300.f);
    EXPECT_GT(totalExp(), startExp);
    tapEnd();
    EXPECT_TRUE(mode->isNormalMode());
    EXPECT_FALSE(water->getEndButton()->isVisible());
    EXPECT_EQ(pellets(), 0u);
    const test_support::ReceivedRequest sent = onlyCloseCommand("close_food_mode", startExp);
    EXPECT_EQ(sent.field("c_w_b_i"), "1");
    for (engine::Ref* ref : *currentWaterBox()->getFishes()) {
        Fish* each = static_cast<Fish*>(ref);
        const std::string key = "fish_" + std::to_string(each->getId()) + "_hungry_percent";
        EXPECT_EQ(sent.field(key), std::to_string(each->getHungryPercent())) << key;
    }
    EXPECT_EQ(sent.field("friend_member_id"), "");
}

// Tests that nothing is sent when no pellet earned, nor during the tutorial.
TEST_F(FoodModeTest, NothingIsSentWithoutExperienceOrInTheTutorial) {
    tapEnd();
    ASSERT_TRUE(mode->isNormalMode());

    setTutorialFinished(false);
    home->delegate_beganOpenMenuBoard();
    home->delegate_clickedFoodButton();
    Fish* fish = fishAt(0);
    fish->stopSwim();
    fish->setHungryPercent(30);
    place(fish, 400.f, 300.f, -50.f);
    touches()->injectTouchBegan(1, 400.f, 300.f);
    frames(1);
    touches()->injectTouchEnded(1, 400.f, 300.f);
    EXPECT_TRUE(water->getFoodGainedExperience());
    tapEnd();
    frames(5);
    EXPECT_TRUE(closeRequests().empty());
}

// Tests that the back key ends food mode while the end button shows, and is not taken once it is hidden.
TEST_F(FoodModeTest, TheBackKeyEndsTheMode) {
    water->memoryThrowFoodPoint(engine::Vec2(300.f, 400.f));
    water->throwFood();
    EXPECT_TRUE(water->keyBackClickedForLayer());
    EXPECT_TRUE(mode->isNormalMode());
    EXPECT_EQ(pellets(), 0u);
    EXPECT_EQ(water->getThrowPoint(), engine::Vec2());
    EXPECT_FALSE(water->keyBackClickedForLayer());
}

}  // namespace
}  // namespace modestest
