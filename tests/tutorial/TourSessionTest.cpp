// A new player's whole tour on the real home scene against the local game
// server: from the sign-up to "finish_tutorial", each step passed the way a
// player passes it, by touching the control the tutorial highlights where it
// is drawn. Every step is made by the home scene's own hooks, none by the test.

#include "Util/MenuButton.h"
#include "Util/MessageLayer.h"
#include "bridge/LaunchLayout.h"
#include "e2e/E2eFixture.h"
#include "engine/Random.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/SoundEngine.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/Texture2D.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "item/Item.h"
#include "shop/ShopLayer.h"
#include "scene/SelfGameScene.h"
#include "scene/TutorialLayer.h"
#include "scene/WindowMode.h"
#include "side/LoginBonusLayer.h"
#include "support/MessageBoards.h"
#include "support/NodeTouch.h"

namespace tutorialtest {
namespace {

using e2etest::Session;

constexpr float kFrame = 1.f / 60.f;

class TourSessionTest : public e2etest::E2eTest {
protected:
    void SetUp() override {
        E2eTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::FileUtils::getInstance()->setSearchPaths(LaunchLayout::searchPathsFor(false, true));
        testsupport::HostRecord::answer("NativeCodeDownload.getSavePath", "");
        testsupport::HostRecord::answer("NativeCodeDownload.getItemSavePath", "");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_message.plist");
        engine::Random::seed(11);
    }

    void TearDown() override {
        engine::Director::getInstance()->resetForTests();
        E2eTest::TearDown();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::SoundEngine::destroyInstance();
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) director()->mainLoop(kFrame);
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60.f + 0.5f)); }

    // Frames until the condition holds, the server's answers included; false after `limit` seconds of game time.
    static bool until(const std::function<bool()>& done, float limit = 20.f) {
        for (int frame = 0; frame < static_cast<int>(limit * 60.f); ++frame) {
            if (done()) return true;
            director()->mainLoop(kFrame);
            if (frame % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    void tapRect(const engine::Rect& rect) {
        ASSERT_GT(rect.size.width, 0.f) << "no control drawn at step " << step();
        touches()->tap(rect.getMidX(), rect.getMidY());
        frames(2);
    }

    void tapAnywhere() {
        touches()->tap(director()->getWinSize().width / 2, 40.f);
        frames(2);
    }

    ShopLayer* shop() const {
        for (engine::Ref* child : *home->getChildren()) {
            if (auto* layer = dynamic_cast<ShopLayer*>(child)) return layer;
        }
        return nullptr;
    }

    int step() const { return home->getTutorialLayer() ? home->getTutorialLayer()->getStep() : -1; }

    // Food mode: the finger held on the first fish, a second at a time.
    void feedOnce() {
        Fish* fish = static_cast<Fish*>(Session::currentWaterBox()->getFishes()->objectAtIndex(0));
        const engine::Vec2 at = fish->getSprite()->getPosition();
        touches()->injectTouchBegan(1, at.x, at.y + 30.f);
        seconds(1.f);
        touches()->injectTouchEnded(1, at.x, at.y + 30.f);
        frames(2);
    }

    // Cleaning mode: one stroke over every spot of moss.
    void rubMoss() {
        engine::Array* mosses = Session::currentWaterBox()->getMosses();
        if (mosses->count() == 0) return;
        const engine::Vec2 first = static_cast<engine::Node*>(mosses->objectAtIndex(0))->getPosition();
        touches()->injectTouchBegan(1, first.x, first.y);
        std::vector<engine::Vec2> spots;
        for (engine::Ref* moss : *mosses) spots.push_back(static_cast<engine::Node*>(moss)->getPosition());
        for (const engine::Vec2& at : spots) {
            touches()->injectTouchMoved(1, at.x, at.y);
            frames(1);
        }
        touches()->injectTouchEnded(1, spots.back().x, spots.back().y);
        frames(2);
    }

    // Closes the level-up board with a tap once its drop-in has ended.
    void closeLevelUpBoard() {
        ASSERT_TRUE(until([&] { return home->getLevelUpLayer()->isShowBoard() && !home->getLevelUpLayer()->isAnimating(); }));
        const int n = step();
        tapAnywhere();
        ASSERT_FALSE(home->getLevelUpLayer()->isShowBoard());
        ASSERT_EQ(step(), n + 1) << "the board's close made no step";
    }

    // One move of the player for the step the tour waits at.
    void play(int n);

    SelfGameScene* home = nullptr;
};

void TourSessionTest::play(int n) {
    switch (n) {
        case 6: case 31: case 57: case 72:
            tapRect(home->getMenuButtonRectFromTutorial());
            ASSERT_TRUE(until([&] { return step() == n + 2; }));
            return;
        case 8: case 59:
            tapRect(home->getMenuShopButtonRectFromTutorial());
            ASSERT_TRUE(until([&] { return step() == n + 2; }));
            return;
        case 10:
            // The shop's closing and the bought fish's arrival, with no count board.
            tapRect(home->getShopFishBuyButtonRectFromTutorial());
            ASSERT_TRUE(until([&] { return step() == 12 && !shop()->isVisible(); }));
            return;
        case 16:
            tapRect(static_cast<Fish*>(Session::currentWaterBox()->getFishes()->objectAtIndex(0))->box());
            ASSERT_TRUE(until([&] { return step() == 18; }));
            return;
        case 19: case 62: case 91: {
            // Pictures of the tour over the real screens: the grow gauge's spotlight, the hand on the shop's
            // interior and on the mailbox's present.
            seconds(0.5f);
            engine::Image picture;
            ASSERT_TRUE(director()->renderPicture(&picture));
            ASSERT_TRUE(engine::saveImageFile(picture, "tour_step_" + std::to_string(n) + ".png"));
            if (n == 19) {
                tapAnywhere();
                return;
            }
            if (n == 62) {
                // The shop's closing and the bought item's arrival, which opens the item edit mode.
                tapRect(home->getShopItemBuyButtonRectFromTutorial());
                ASSERT_TRUE(until([&] { return step() == 64 && !shop()->isVisible(); }));
                ASSERT_TRUE(home->getWindowMode()->isItemEditMode());
                return;
            }
            // A tutorial message (kind 20): one step as it shows, one on its OK.
            tapRect(home->getInfoLoginBonusButtonRectFromTutorial());
            ASSERT_FALSE(testsupport::boardTexts(home->getMessageLayer()).empty());
            ASSERT_EQ(step(), 92);
            return;
        }
        case 22:
            tapRect(home->getFishDetailWindowOnDirectGrowButtonRectFromTutorial());
            seconds(0.5f);
            return;
        case 23:
            tapRect(home->getFishDetailWindowExecuteDirectGrowButtonRectFromTutorial());
            seconds(0.5f);
            return;
        case 33:
            tapRect(home->getMenuFoodButtonRectFromTutorial());
            seconds(0.5f);
            return;
        case 35:
            for (int bite = 0; bite < 60 && !home->getLevelUpLayer()->isShowBoard(); ++bite) feedOnce();
            closeLevelUpBoard();
            return;
        case 38:
            feedOnce();
            return;
        case 41: case 79:
            tapRect(home->getFoodAndCleanModeEndButtonRectFromTutorial());
            seconds(0.5f);
            return;
        case 61:
            tapRect(home->getShopItemTabRectFromTutorial());
            frames(5);
            return;
        case 67:
            // The item left where the shop put it: the edit mode's close button.
            ASSERT_TRUE(home->getWindowMode()->isItemEditMode());
            ASSERT_TRUE(home->getWaterLayer()->getCloseButton()->isVisible());
            testsupport::tapOn(home->getWaterLayer()->getCloseButton());
            ASSERT_TRUE(until([&] { return step() == 68; }));
            ASSERT_FALSE(home->getWindowMode()->isItemEditMode());
            // The purchase and the edit mode held the scene still; their end lets it run again.
            EXPECT_FALSE(director()->getScheduler()->isTargetPaused(home));
            return;
        case 74:
            tapRect(home->getMenuCleanButtonRectFromTutorial());
            seconds(0.5f);
            return;
        case 77:
            for (int stroke = 0; stroke < 10 && !home->getLevelUpLayer()->isShowBoard(); ++stroke) rubMoss();
            closeLevelUpBoard();
            return;
        case 81:
            // The queued login bonus, opened by the events routing.
            ASSERT_TRUE(home->getLoginBonusLayer()->isVisible());
            ASSERT_TRUE(until([&] { return step() == 82; }));
            return;
        case 86:
            ASSERT_TRUE(until([&] { return !home->getLoginBonusLayer()->getBusy(); }));
            tapAnywhere();
            ASSERT_FALSE(home->getLoginBonusLayer()->isVisible());
            ASSERT_EQ(step(), 87);
            return;
        case 87:
            tapRect(home->getInfoButtonRectFromTutorial());
            ASSERT_TRUE(until([&] { return step() == 89; }));
            return;
        case 90:
            tapRect(home->getInfoLoginBonusTabRectFromTutorial());
            return;
        case 92:
            seconds(0.5f);
            ASSERT_TRUE(testsupport::tapNewestOk(home->getMessageLayer()));
            frames(2);
            ASSERT_EQ(step(), 93);
            return;
        case 94:
            tapRect(home->getInfoLayerCloseButtonRectFromTutorial());
            ASSERT_TRUE(until([&] { return step() >= 97; }));
            return;
        default:
            break;
    }
    TutorialLayer* tutorial = home->getTutorialLayer();
    if (tutorial->isFinishing()) {
        ASSERT_TRUE(until([&] { return home->getTutorialLayer() == nullptr; }));
    } else if (!tutorial->isGuided()) {
        tapAnywhere();
    } else {
        // A wait of the tour itself: a blink, a delay, the pair's chase.
        frames(6);
    }
}

// Tests that a new player goes through the whole tour over the real screens and its end is the only command sent.
TEST_F(TourSessionTest, ANewPlayerGoesThroughTheWholeTour) {
    signUp("Nami");
    ASSERT_FALSE(GameCore::sharedGameCore()->haveFinishedTutorial());
    const std::size_t before = servers->receivedPages().size();

    SelfGameScene::loadSpriteFrameCache();
    engine::Scene* scene = SelfGameScene::scene();
    ASSERT_NE(scene, nullptr);
    director()->runWithScene(scene);
    frames(2);
    home = dynamic_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
    ASSERT_NE(home, nullptr);
    ASSERT_NE(home->getTutorialLayer(), nullptr);

    std::vector<int> seen;
    for (int move = 0; move < 600 && home->getTutorialLayer(); ++move) {
        const int n = step();
        if (seen.empty() || seen.back() != n) seen.push_back(n);
        SCOPED_TRACE("step " + std::to_string(n));
        play(n);
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(home->getTutorialLayer(), nullptr) << "the tour stopped at step " << seen.back();
    // The tour went forward only (no restart, no return) and reached its farewell and its finish.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()) &&
                std::adjacent_find(seen.begin(), seen.end()) == seen.end())
        << ::testing::PrintToString(seen);
    for (int waited : {6, 10, 16, 22, 23, 35, 41, 45, 48, 61, 62, 67, 74, 77, 79, 86, 87, 90, 91, 94, 97, 98, 99}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), waited), seen.end()) << "step " << waited << " was not waited at";
    }
    EXPECT_EQ(std::find(seen.begin(), seen.end(), 29), seen.end()) << "the English tour has no step 29";

    // Nothing but the end of the tour went to the server.
    std::vector<std::string> pages = servers->receivedPages();
    pages.erase(pages.begin(), pages.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(pages, std::vector<std::string>{"finish_tutorial"});
    EXPECT_TRUE(GameCore::sharedGameCore()->haveFinishedTutorial());
    // The sign-up's login bonus waited in the queue through the tour and shows at its end.
    EXPECT_TRUE(home->getLoginBonusLayer()->isVisible());
    expectModelMatchesServer();

}

}  // namespace
}  // namespace tutorialtest
