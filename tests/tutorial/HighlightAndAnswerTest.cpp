// The tutorial's pass-through rectangles, its fixed answers (the present
// fish and the birth) and "finish_tutorial" with its success, offline retry
// and error, on the home scene of a new account.
#include <set>

#include "TutorialFixture.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/Touch.h"
#include "item/Item.h"
#include "model/PairBox.h"
#include "network/JsonMap.h"
#include "scene/SignInScene.h"
#include "support/MessageBoards.h"

namespace tutorialtest {
namespace {

// A control below the tutorial's touch layer: what reaches it.
class BelowHandler : public engine::TargetedTouchDelegate {
public:
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    void onTouchEnded(engine::Touch*) override { ++ended; }
    int began = 0;
    int ended = 0;
};

class TouchFilterTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        startNewPlayer("fish_and_item.json");
        touches()->addTargetedDelegate(&below, -200, true);
    }
    void TearDown() override {
        touches()->removeDelegate(&below);
        TutorialTest::TearDown();
    }

    BelowHandler below;
};

// Tests that with guided mode on only a touch beginning inside the rectangle reaches the controls below.
TEST_F(TouchFilterTest, OnlyATouchBeginningInsideTheRectangleGoesThrough) {
    stepTo(6);  // guided: the menu button
    const engine::Rect menu = home->getMenuButtonRectFromTutorial();
    touches()->tap(menu.getMinX() - 60.f, menu.getMinY() - 60.f);
    EXPECT_EQ(below.began, 0);
    EXPECT_EQ(tutorial->getStep(), 6);
    touches()->tap(menu.getMidX(), menu.getMidY());
    EXPECT_EQ(below.began, 1);
    EXPECT_EQ(below.ended, 1);
}

// Tests that the first listed rectangle that holds the touch lets it through, and an empty list blocks every touch.
TEST_F(TouchFilterTest, AnEmptyListBlocksEveryTouchButTheSkipButton) {
    stepTo(13);  // the blink: guided, nothing listed, skip shown
    ASSERT_TRUE(tutorial->isGuided());
    ASSERT_EQ(tutorial->getRects()->count(), 0u);
    const engine::Size window = director()->getWinSize();
    for (const engine::Vec2& at : {engine::Vec2(10.f, 10.f), engine::Vec2(window.width / 2, window.height / 2)}) {
        touches()->tap(at.x, at.y);
    }
    EXPECT_EQ(below.began, 0);
    EXPECT_EQ(tutorial->getStep(), 13);
    tutorial->_addRect(engine::Rect(0.f, 0.f, 100.f, 100.f));
    tutorial->_addRect(engine::Rect(0.f, 0.f, window.width, window.height));
    touches()->tap(window.width - 5.f, window.height - 5.f);
    EXPECT_EQ(below.began, 1);
    EXPECT_EQ(below.ended, 1);
    tutorial->_resetRect();
    testsupport::tapOn(tutorial->getSkipButton());
    EXPECT_EQ(tutorial->getStep(), 97);
}

// Tests that a begin inside and an end outside the rectangle reach the control below whole, and not the reverse.
TEST_F(TouchFilterTest, OnlyTheBeginLocationCounts) {
    stepTo(6);
    tutorial->_resetRect();
    tutorial->_addRect(engine::Rect(100.f, 100.f, 50.f, 50.f));
    touches()->injectTouchBegan(1, 120.f, 120.f);
    touches()->injectTouchEnded(1, 600.f, 500.f);
    EXPECT_EQ(below.began, 1);
    EXPECT_EQ(below.ended, 1);
    touches()->injectTouchBegan(2, 600.f, 500.f);
    touches()->injectTouchEnded(2, 120.f, 120.f);
    EXPECT_EQ(below.began, 1);
    EXPECT_EQ(tutorial->getStep(), 6);
}

// Tests that with guided mode off every touch is claimed and handed to the scene, which steps on its end.
TEST_F(TouchFilterTest, OffGuidedModeEveryTouchIsTheTutorials) {
    ASSERT_FALSE(tutorial->isGuided());
    touches()->injectTouchBegan(1, 200.f, 200.f);
    touches()->injectTouchMoved(1, 220.f, 210.f);
    EXPECT_EQ(tutorial->getStep(), 1);
    touches()->injectTouchEnded(1, 240.f, 220.f);
    EXPECT_EQ(below.began, 0);
    EXPECT_EQ(tutorial->getStep(), 2);
}

// --- fixed answers

struct FishKey {
    const char* key;
    int64_t value;  // kNow stands for the game clock; kAbsent for a key left out
};
constexpr int64_t kNow = -1;
constexpr int64_t kAbsent = -2;

void expectRecord(const JsonMap& answer, const char* record, const std::vector<FishKey>& keys, int64_t now) {
    SCOPED_TRACE(record);
    JsonMap fish;
    ASSERT_TRUE(readJsonObject(answer, record, fish));
    EXPECT_EQ(fish.size(), static_cast<std::size_t>(std::count_if(
                               keys.begin(), keys.end(), [](const FishKey& k) { return k.value != kAbsent; })));
    for (const FishKey& k : keys) {
        SCOPED_TRACE(k.key);
        int64_t value = 0;
        const bool present = readJsonInt64(fish, k.key, value);
        if (k.value == kAbsent) {
            EXPECT_FALSE(present);
            continue;
        }
        ASSERT_TRUE(present);
        EXPECT_EQ(value, k.value == kNow ? now : k.value);
    }
}

std::vector<FishKey> fishKeys(int id, int64_t bought, int64_t hungerTime, int hunger, int grown, int bornStep) {
    return {{"c_w_b_i", 1},
            {"fish_id", id},
            {"fish_no", 1},
            {"fish_buy_timestamp", bought},
            {"fish_rank", bought == kAbsent ? kAbsent : 0},
            {"kind_type", 0},
            {"fish_hungry_percent", hunger},
            {"fish_hungry_percent_update_timestamp", hungerTime},
            {"fish_full_grown", grown},
            {"fish_full_grown_timestamp", 9999999999LL},
            {"fish_shortest_born_timestamp", 9999999999LL},
            {"fish_born_step", bornStep},
            {"fish_lock", 0},
            {"fish_scale_type", 0}};
}

TEST(TutorialFixedAnswerTest, ThePresentFishIsFishTwoFullGrownAndHalfHungry) {
    const int64_t now = 1767225600;
    const JsonMap answer = TutorialLayer::presentFishAnswer(now);
    EXPECT_EQ(answer.size(), 1u);
    expectRecord(answer, "fish_0", fishKeys(2, kNow, kNow, 50, 1, 0), now);
}

TEST(TutorialFixedAnswerTest, TheBirthUpdatesTheParentsOneAndTwoAndBringsFishThree) {
    const int64_t now = 1767225600;
    const JsonMap answer = TutorialLayer::birthAnswer(now);
    EXPECT_EQ(answer.size(), 3u);
    expectRecord(answer, "fish_0", fishKeys(1, kAbsent, 0, 100, 1, 1), now);
    expectRecord(answer, "fish_1", fishKeys(2, kAbsent, 0, 50, 1, 1), now);
    expectRecord(answer, "fish_2", fishKeys(3, kNow, kNow, 50, 0, 0), now);
}

class FixedAnswerTest : public TutorialTest {};

// Tests that step 43 puts the present fish into the aquarium, its layer and the pager, and the scene steps on.
TEST_F(FixedAnswerTest, ThePresentFishJoinsTheAquariumAndTheTourGoesOn) {
    startNewPlayer("fish_and_item.json");
    stepTo(42);
    tutorial->step();
    EXPECT_EQ(tutorial->getStep(), 44);
    EXPECT_TRUE(showsMessage(TutorialLayer::MESSAGE_SIZE_M, "txt_tutorial_love_2.png"));
    ASSERT_EQ(currentWaterBox()->getFishes()->count(), 2u);
    Fish* present = fishAt(1);
    EXPECT_EQ(present->getId(), 2);
    EXPECT_EQ(present->getFishType(), 1);
    EXPECT_TRUE(present->getFullGrown());
    ASSERT_NE(present->getSprite(), nullptr);
    EXPECT_NE(present->getSprite()->getParent(), nullptr);
    EXPECT_TRUE(pagesSent().empty());
}

// Tests that the two fish pair up at step 45, the tour waits for their chase and two seconds more, and the
// birth's answer brings fish three at their meeting point.
TEST_F(FixedAnswerTest, TheTwoFishPairUpAndTheBirthBringsFishThree) {
    startNewPlayer("fish_and_item.json");
    stepTo(44);
    tutorial->stopAllActions();
    tutorial->step();
    ASSERT_EQ(tutorial->getStep(), 45);
    engine::Array* pairs = currentWaterBox()->getPairBoxes();
    ASSERT_EQ(pairs->count(), 1u);
    auto* pair = static_cast<PairBox*>(pairs->objectAtIndex(0));
    for (int guard = 0; guard < 600 && !pair->getChasing(); ++guard) frames(1);
    ASSERT_TRUE(pair->getChasing());
    seconds(1.5f);
    EXPECT_EQ(tutorial->getStep(), 45);
    seconds(1.f);
    ASSERT_EQ(tutorial->getStep(), 46);
    const engine::Vec2 meeting = pair->crossPoint();
    pair->retain();
    tutorial->step();
    // The newborn's arrival at the home scene makes the step after the birth's.
    EXPECT_EQ(tutorial->getStep(), 48);
    ASSERT_EQ(currentWaterBox()->getFishes()->count(), 3u);
    Fish* baby = fishAt(2);
    EXPECT_EQ(baby->getId(), 3);
    EXPECT_FALSE(baby->getFullGrown());
    EXPECT_EQ(baby->getSprite()->getPosition(), meeting);
    // The parents are marked as having bred.
    EXPECT_TRUE(fishAt(0)->getBorn());
    EXPECT_TRUE(fishAt(1)->getBorn());
    EXPECT_EQ(currentWaterBox()->getPairBoxes()->count(), 0u);
    pair->release();
    EXPECT_TRUE(pagesSent().empty());
}

// --- the finish

class FinishTest : public TutorialTest {
protected:
    // The tour at its last message, the one item placed.
    void atTheLastWords() {
        startNewPlayer("fish_and_item.json");
        stepTo(98);
        tutorial->stopAllActions();
        tutorial->unscheduleAllSelectors();
    }
};

// Tests that "finish_tutorial" goes once with the item's place, and its answer replaces the tutorial's game state.
TEST_F(FinishTest, TheAnswerRebuildsTheGameAndTheTutorialGoes) {
    atTheLastWords();
    answer("finish_tutorial", tutorialFixture("finished.json"));
    tapAnywhere();
    EXPECT_TRUE(tutorial->isFinishing());
    // Taps while the answer is on its way send nothing more.
    tapAnywhere();
    deliver();
    const auto sent = httpsServer->requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("page"), "finish_tutorial");
    EXPECT_FALSE(sent[0].field("item_x").empty());

    EXPECT_EQ(home->getTutorialLayer(), nullptr);
    GameCore* core = GameCore::sharedGameCore();
    EXPECT_TRUE(core->haveFinishedTutorial());
    Player* player = core->getPlayer();
    EXPECT_TRUE(player->checkHistoryBoughtFish(1));
    EXPECT_TRUE(player->checkHistoryBoughtItem(1));
    EXPECT_EQ(player->getTotalExperience(), 240);
    EXPECT_EQ(hostCalls("NativeCodeLauncher.reportScore"), 1);
    ASSERT_EQ(currentWaterBox()->getFishes()->count(), 1u);
    EXPECT_EQ(fishAt(0)->getId(), 41);
    EXPECT_NE(fishAt(0)->getSprite()->getParent(), nullptr);
    ASSERT_EQ(currentWaterBox()->getItems()->count(), 1u);
    auto* item = static_cast<Item*>(currentWaterBox()->getItems()->objectAtIndex(0));
    EXPECT_EQ(item->getId(), 51);
    EXPECT_NE(item->getSprite()->getParent(), nullptr);
    // The tutorial's item is gone from the screen: the object node holds the answer's item only.
    EXPECT_EQ(home->getLoginBonusLayer()->getZOrder(), 3);
    const engine::Array* children = home->getChildren();
    EXPECT_GT(children->indexOfObject(home->getLoginBonusLayer()), children->indexOfObject(home->getMessageLayer()));
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("txt_tutorial_1.png"), nullptr);
    EXPECT_TRUE(home->isKeypadEnabled());
}

// Tests that without network the finish shows the offline message and the next tap sends it.
TEST_F(FinishTest, OfflineTheNextTapSendsAgain) {
    atTheLastWords();
    testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "false");
    tapAnywhere();
    EXPECT_FALSE(tutorial->isFinishing());
    EXPECT_FALSE(testsupport::boardTexts(home->getMessageLayer()).empty());
    EXPECT_TRUE(pagesSent().empty());
    seconds(0.5f);
    pressOk(home->getMessageLayer());
    frames(2);
    testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "true");
    answer("finish_tutorial", tutorialFixture("finished.json"));
    tapAnywhere();
    EXPECT_TRUE(tutorial->isFinishing());
    deliver();
    EXPECT_EQ(pagesSent(), std::vector<std::string>{"finish_tutorial"});
    EXPECT_EQ(home->getTutorialLayer(), nullptr);
}

// Tests that a lost answer counts as offline too: the next tap sends again.
TEST_F(FinishTest, ALostAnswerIsRetriedByTheNextTap) {
    atTheLastWords();
    httpsServer->answerPage(kRoute, "finish_tutorial", test_support::ServerAnswer::connectionReset().onlyOnce());
    tapAnywhere();
    ASSERT_GE(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::seconds(20)), 1u);
    frames(2);
    EXPECT_FALSE(tutorial->isFinishing());
    EXPECT_EQ(home->getTutorialLayer(), tutorial);
    // The no-network message.
    ASSERT_FALSE(testsupport::boardTexts(home->getMessageLayer()).empty());
    seconds(0.5f);
    pressOk(home->getMessageLayer());
    frames(2);
    answer("finish_tutorial", tutorialFixture("finished.json"));
    tapAnywhere();
    deliver();
    EXPECT_EQ(pagesSent(), (std::vector<std::string>{"finish_tutorial", "finish_tutorial"}));
    EXPECT_EQ(home->getTutorialLayer(), nullptr);
}

// Tests that a refused finish gives the restart notice and leads back to the sign-in scene.
TEST_F(FinishTest, AServerFailureRebootsToTheSignIn) {
    atTheLastWords();
    answer("finish_tutorial", "{\"exception\":1,\"exception_message\":\"Refused\"}");
    tapAnywhere();
    deliver();
    EXPECT_EQ(home->getTutorialLayer(), tutorial);
    EXPECT_FALSE(GameCore::sharedGameCore()->haveFinishedTutorial());
    ASSERT_FALSE(testsupport::boardTexts(home->getMessageLayer()).empty());
    seconds(0.5f);
    pressOk(home->getMessageLayer());
    seconds(2.f);
    EXPECT_NE(dynamic_cast<SignInScene*>(runningLayer()), nullptr);
}

}  // namespace
}  // namespace tutorialtest
