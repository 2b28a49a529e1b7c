// The tutorial's step machine on the home scene: what each step shows and
// points at, the skip, the restart and return rules, the waits and the moss.
#include <functional>

#include "TutorialFixture.h"
#include "Util/WindowUtility.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/WaterBox.h"

namespace tutorialtest {
namespace {

using Getter = engine::Rect (SelfGameScene::*)();

enum Hand { NO_HAND, HAND_TR, HAND_TL, HAND_B, HAND_BR, HAND_FISH };

struct StepCase {
    const char* name;
    int n;
    const char* picture;  // the message shown, or null when the tutor is hidden
    TutorialLayer::MESSAGE_SIZE size;
    TutorialLayer::TUTOR_TYPE face;
    bool guided;
    Getter target;  // the rectangle the step lets through, or null
    Hand hand;
    bool skipShown;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

constexpr auto M = TutorialLayer::MESSAGE_SIZE_M;
constexpr auto L = TutorialLayer::MESSAGE_SIZE_L;
constexpr auto NORMAL = TutorialLayer::TUTOR_TYPE_NORMAL;
constexpr auto HAPPY = TutorialLayer::TUTOR_TYPE_HAPPY;
constexpr auto BLUE = TutorialLayer::TUTOR_TYPE_BLUE;

const StepCase kSteps[] = {
    {"Welcome", 1, "txt_tutorial_1.png", M, NORMAL, false, nullptr, NO_HAND, true},
    {"MenuButton", 6, nullptr, M, NORMAL, true, &SelfGameScene::getMenuButtonRectFromTutorial, HAND_TR, true},
    {"ShopButton", 8, nullptr, M, NORMAL, true, &SelfGameScene::getMenuShopButtonRectFromTutorial, HAND_TR, true},
    {"ShopOpening", 9, nullptr, M, NORMAL, true, nullptr, NO_HAND, false},
    {"FishBuyButton", 10, nullptr, M, NORMAL, true, &SelfGameScene::getShopFishBuyButtonRectFromTutorial, HAND_B, false},
    {"FirstFish", 12, "txt_tutorial_fish_3.png", M, NORMAL, false, nullptr, NO_HAND, true},
    {"HappyFish", 14, "txt_tutorial_fish_4.png", M, HAPPY, false, nullptr, NO_HAND, true},
    {"TapTheFish", 16, nullptr, M, NORMAL, true, nullptr, HAND_FISH, true},
    {"GrowButton", 22, nullptr, M, NORMAL, true,
     &SelfGameScene::getFishDetailWindowOnDirectGrowButtonRectFromTutorial, HAND_BR, false},
    {"GrowYes", 23, nullptr, M, NORMAL, true,
     &SelfGameScene::getFishDetailWindowExecuteDirectGrowButtonRectFromTutorial, HAND_BR, false},
    {"Hungry", 27, "txt_tutorial_feed_1.png", M, BLUE, false, nullptr, NO_HAND, true},
    {"FoodButton", 33, nullptr, M, NORMAL, true, &SelfGameScene::getMenuFoodButtonRectFromTutorial, HAND_TR, true},
    {"FoodModeMessage", 34, "txt_tutorial_feed_5.png", M, NORMAL, false, nullptr, NO_HAND, false},
    {"FoodEndButton", 41, nullptr, M, NORMAL, true, &SelfGameScene::getFoodAndCleanModeEndButtonRectFromTutorial,
     HAND_TL, false},
    {"Present", 42, "txt_tutorial_love_1.png", M, HAPPY, false, nullptr, NO_HAND, true},
    {"BreedingTips", 52, "txt_tutorial_love_7_l.png", L, NORMAL, false, nullptr, NO_HAND, true},
    {"ItemTab", 61, nullptr, M, NORMAL, true, &SelfGameScene::getShopItemTabRectFromTutorial, HAND_B, false},
    {"ItemBuyButton", 62, nullptr, M, NORMAL, true, &SelfGameScene::getShopItemBuyButtonRectFromTutorial, HAND_B,
     false},
    {"FirstItem", 64, "txt_tutorial_interior_2.png", M, NORMAL, false, nullptr, NO_HAND, true},
    {"PlaceTheItem", 67, nullptr, M, NORMAL, true, nullptr, NO_HAND, false},
    {"CleanButton", 74, nullptr, M, NORMAL, true, &SelfGameScene::getMenuCleanButtonRectFromTutorial, HAND_TR, true},
    {"MailboxButton", 87, nullptr, M, NORMAL, true, &SelfGameScene::getInfoButtonRectFromTutorial, HAND_B, false},
    {"PresentsTab", 90, nullptr, M, NORMAL, true, &SelfGameScene::getInfoLoginBonusTabRectFromTutorial, HAND_B, false},
    {"MailboxClose", 94, nullptr, M, NORMAL, true, &SelfGameScene::getInfoLayerCloseButtonRectFromTutorial, HAND_B,
     false},
    {"Farewell", 97, "txt_tutorial_end_1.png", M, HAPPY, false, nullptr, NO_HAND, false},
    {"LastWords", 98, "txt_tutorial_end_2_l.png", L, HAPPY, false, nullptr, NO_HAND, false},
};

class StepTableTest : public TutorialTest, public ::testing::WithParamInterface<StepCase> {};

// Tests that each step shows its message or points at its control with the pass-through rectangle and hand it names.
TEST_P(StepTableTest, TheStepShowsAndLetsThroughWhatItNames) {
    const StepCase& c = GetParam();
    startNewPlayer("fish_and_item.json");
    stepTo(c.n);

    EXPECT_EQ(tutorial->isGuided(), c.guided);
    EXPECT_EQ(tutorial->getSkipButton()->isVisible(), c.skipShown);
    if (c.picture) {
        EXPECT_TRUE(showsMessage(c.size, c.picture));
        EXPECT_FALSE(tutorial->getBubble(c.size == M ? L : M)->isVisible());
        for (auto face : {NORMAL, HAPPY, BLUE}) EXPECT_EQ(tutorial->getFace(face)->isVisible(), face == c.face) << face;
        EXPECT_TRUE(tutorial->getNextArrow()->isVisible());
    } else {
        for (auto face : {NORMAL, HAPPY, BLUE}) EXPECT_FALSE(tutorial->getFace(face)->isVisible()) << face;
        EXPECT_FALSE(tutorial->getBubble(M)->isVisible());
    }

    engine::Array* rects = tutorial->getRects();
    engine::Rect target;
    if (c.target) {
        target = (home->*c.target)();
        ASSERT_EQ(rects->count(), 1u);
        EXPECT_EQ(static_cast<RectObject*>(rects->objectAtIndex(0))->getRect(), target);
    } else if (c.hand == HAND_FISH) {
        target = fishAt(0)->box();
        ASSERT_EQ(rects->count(), 1u);
        EXPECT_EQ(static_cast<RectObject*>(rects->objectAtIndex(0))->getRect(), target);
    }
    engine::Sprite* hand = tutorial->getHand();
    EXPECT_EQ(hand->isVisible(), c.hand != NO_HAND);
    const float rx = WindowUtility::resizeX(1.f), ry = WindowUtility::resizeY(1.f);
    switch (c.hand) {
        case HAND_TR:
            EXPECT_EQ(hand->getRotation(), -130.f);
            EXPECT_EQ(hand->getPosition(), engine::Vec2(target.getMaxX() - 45 * rx, target.getMaxY() - 35 * rx));
            break;
        case HAND_TL:
            EXPECT_EQ(hand->getRotation(), 130.f);
            EXPECT_EQ(hand->getPosition(), engine::Vec2(target.getMinX() + 45 * rx, target.getMaxY() - 35 * rx));
            break;
        case HAND_B:
            EXPECT_EQ(hand->getRotation(), 0.f);
            EXPECT_EQ(hand->getPosition(), engine::Vec2(target.getMidX() + 12 * rx, target.getMinY() + 30 * ry));
            break;
        case HAND_BR:
            EXPECT_EQ(hand->getRotation(), -30.f);
            EXPECT_EQ(hand->getPosition(), engine::Vec2(target.getMidX() + 40 * rx, target.getMinY() + 30 * ry));
            break;
        case HAND_FISH:
            EXPECT_EQ(hand->getRotation(), -30.f);
            EXPECT_EQ(hand->getPosition(), engine::Vec2(target.getMaxX() - 10 * rx, target.getMinY() + 10 * ry));
            break;
        case NO_HAND: break;
    }
    // Nothing during the tour goes to the server.
    EXPECT_TRUE(pagesSent().empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, StepTableTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

struct WholeScreenCase {
    const char* name;
    int n;
    bool endButtonLocked;
};

void PrintTo(const WholeScreenCase& c, std::ostream* os) { *os << c.name; }

class WholeScreenTest : public TutorialTest, public ::testing::WithParamInterface<WholeScreenCase> {};

// Tests that feeding, placing, cleaning and the login board let every touch through and lock the end button where they must.
TEST_P(WholeScreenTest, TheStepLetsEveryTouchThrough) {
    startNewPlayer("fish_and_item.json");
    stepTo(GetParam().n);
    const engine::Size window = director()->getWinSize();
    ASSERT_EQ(tutorial->getRects()->count(), 1u);
    EXPECT_EQ(static_cast<RectObject*>(tutorial->getRects()->objectAtIndex(0))->getRect(),
              engine::Rect(0.f, 0.f, window.width, window.height));
    EXPECT_TRUE(tutorial->isGuided());
    MenuButton* end = home->getWaterLayer()->getEndButton();
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->canTouch(), !GetParam().endButtonLocked);
}

INSTANTIATE_TEST_SUITE_P(Steps, WholeScreenTest,
                         ::testing::Values(WholeScreenCase{"Feeding", 35, true}, WholeScreenCase{"Placing", 67, false},
                                           WholeScreenCase{"Cleaning", 77, true},
                                           WholeScreenCase{"LoginBoard", 86, false}),
                         [](const ::testing::TestParamInfo<WholeScreenCase>& info) { return std::string(info.param.name); });

class StepRulesTest : public TutorialTest {};

// Tests that a tap outside the highlighted control is swallowed and does not move the tour on.
TEST_F(StepRulesTest, ATapOutsideTheHighlightDoesNothing) {
    startNewPlayer();
    stepTo(6);
    const engine::Rect menu = home->getMenuButtonRectFromTutorial();
    ASSERT_GT(menu.size.width, 0.f);
    touches()->tap(menu.getMinX() - 40.f, menu.getMinY() + 200.f);
    frames(5);
    EXPECT_EQ(tutorial->getStep(), 6);
    EXPECT_TRUE(home->getMenuLayer()->isClose());
    // On the menu button the board opens, and its two ends move the tour on twice.
    tapRect(menu);
    seconds(1.f);
    EXPECT_FALSE(home->getMenuLayer()->isClose());
    EXPECT_EQ(tutorial->getStep(), 8);
}

// Tests that message steps move on with any tap, through the home scene.
TEST_F(StepRulesTest, AnyTapMovesAMessageStepOn) {
    startNewPlayer();
    ASSERT_EQ(tutorial->getStep(), 1);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_1.png"));
    tapAnywhere();
    EXPECT_EQ(tutorial->getStep(), 2);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_2.png"));
}

// Tests that without a bought fish step 12 starts the tour again from its first message.
TEST_F(StepRulesTest, NoFishAtStepTwelveRestartsTheTour) {
    startNewPlayer();
    stepTo(11);
    tutorial->step();
    EXPECT_EQ(tutorial->getStep(), 1);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_1.png"));
    EXPECT_FALSE(tutorial->isGuided());
    EXPECT_TRUE(tutorial->getSkipButton()->canTouch());
}

// Tests that without a bought item step 64 returns to step 51.
TEST_F(StepRulesTest, NoItemAtStepSixtyFourReturnsToFiftyOne) {
    startNewPlayer("fish_and_item.json");
    stepTo(63);
    currentWaterBox()->removeItemAll();
    tutorial->step();
    EXPECT_EQ(tutorial->getStep(), 51);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_love_6.png"));
}

// Tests that step 69 lays exactly the experience missing to the next level as moss.
TEST_F(StepRulesTest, StepSixtyNineLaysTheMissingExperienceAsMoss) {
    startNewPlayer("fish_and_item.json");
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->saveTotalExperienceNotLevelup(testsupport::answer("{\"total_experience\":7}"));
    ASSERT_EQ(player->getTotalExperience(), 7);
    const int missing = player->getNextLevelExperience() - player->getExperience();
    ASSERT_GT(missing, 0);
    stepTo(68);
    // The delays that stepping straight here left pending are not this step's.
    tutorial->stopAllActions();
    tutorial->step();
    EXPECT_EQ(currentWaterBox()->countMoss(), missing);
    // The spots are in the aquarium layer for the player to clean.
    EXPECT_EQ(home->getWaterLayer()->getBatchNodeCleaning()->getChildrenCount(), static_cast<unsigned>(missing));
    EXPECT_TRUE(tutorial->isGuided());
    EXPECT_EQ(tutorial->getRects()->count(), 0u);
    seconds(1.1f);
    EXPECT_EQ(tutorial->getStep(), 70);
}

// Tests that with the first fish already full step 38 passes at once, and otherwise waits until it is full.
TEST_F(StepRulesTest, StepThirtyEightWaitsForAFullFish) {
    startNewPlayer("fish_and_item.json");
    stepTo(37);
    Fish* fish = fishAt(0);
    ASSERT_NE(fish, nullptr);
    fish->setHungryPercent(60);
    tutorial->step();
    EXPECT_EQ(tutorial->getStep(), 38);
    frames(3);
    EXPECT_EQ(tutorial->getStep(), 38);
    fish->setHungryPercent(100);
    frames(2);
    EXPECT_EQ(tutorial->getStep(), 39);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_feed_6.png"));
}

TEST_F(StepRulesTest, AFullFishPassesStepThirtyEightAtOnce) {
    startNewPlayer("fish_and_item.json");
    stepTo(37);
    fishAt(0)->setHungryPercent(100);
    tutorial->step();
    EXPECT_EQ(tutorial->getStep(), 39);
}

class JapaneseStepTest : public TutorialTest {
protected:
    bool japanese() const override { return true; }
};

// Tests that the Japanese tour has the third feeding message and the English one goes past it.
TEST_F(JapaneseStepTest, TheJapaneseTourHasStepTwentyNine) {
    startNewPlayer("fish_and_item.json");
    stepTo(29);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_feed_3.png"));
}

TEST_F(StepRulesTest, TheEnglishTourHasNoStepTwentyNine) {
    startNewPlayer("fish_and_item.json");
    stepTo(28);
    tutorial->step();
    EXPECT_EQ(tutorial->getStep(), 30);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_feed_4.png"));
}

// Tests that the skip button at step 12 leads to the two farewell messages and then to "finish_tutorial".
TEST_F(StepRulesTest, SkippingAtStepTwelveEndsWithTheFarewell) {
    startNewPlayer("fish_and_item.json");
    stepTo(13);  // the blink: every touch but the skip button is blocked
    MenuButton* skip = tutorial->getSkipButton();
    ASSERT_TRUE(skip->isVisible());
    testsupport::tapOn(skip);
    frames(1);
    EXPECT_EQ(tutorial->getStep(), 97);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_end_1.png"));
    EXPECT_FALSE(skip->isVisible());
    EXPECT_FALSE(skip->canTouch());
    // The blink that was under way does not step the farewell on.
    seconds(1.5f);
    EXPECT_EQ(tutorial->getStep(), 97);
    tapAnywhere();
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_L, "txt_tutorial_end_2_l.png"));
    EXPECT_TRUE(pagesSent().empty());
    tapAnywhere();
    EXPECT_TRUE(tutorial->isFinishing());
    EXPECT_EQ(httpsServer->waitForRequests(1), 1u);
    EXPECT_EQ(pagesSent(), std::vector<std::string>{"finish_tutorial"});
}

}  // namespace
}  // namespace tutorialtest
