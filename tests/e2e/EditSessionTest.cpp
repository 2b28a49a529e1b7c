// The home scene's fish edit mode end to end: a fish pressed long, dragged
// onto the second aquarium's button on the edit board where it is drawn and
// the mode closed; the local game server then keeps the fish in the second
// aquarium, and the client's model says the same.
#include "e2e/E2eFixture.h"

#include "Util/MenuButton.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/PNRecordIO.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/SpriteFrameCache.h"
#include "scene/SelfGameScene.h"
#include "scene/WaterBoxSelectBoardSprite.h"
#include "scene/WindowMode.h"

namespace e2etest {
namespace {

class EditSessionTest : public E2eTest {
protected:
    void SetUp() override {
        E2eTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        account = signUpPastTutorial("Mio");
        buySecondAquarium(account);
        run([&] { return Server::sharedServer()->buyFish(1, 0, 10, 0, 0, 1, session, jsonhandler_sel(Session::onFish)); });
        // The scene is built from a sign-in, as the sign-in scene does.
        signIn(account);
        ASSERT_EQ(waterBoxes()->count(), 2);
        ASSERT_EQ(Session::currentWaterBox()->getFishes()->count(), 1u);
    }

    void TearDown() override {
        engine::Director::getInstance()->resetForTests();
        engine::AutoreleasePool::getInstance()->clear();
        E2eTest::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    static void frames(int count, float dt = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }

    SelfGameScene* startHome() {
        for (const char* seen : {"waterbox_add_1", "waterbox_add_2", "light_add_1", "box_add_1", "box_add_2",
                                 "dropitem_help"}) {
            PNRecordIO::write(seen, 1);
        }
        engine::FileUtils::getInstance()->setSearchPaths({"images/en/hd", "images", "images/common",
                                                          "images/common/hd", "images/common/hd/fish",
                                                          "images/common/hd/item", "images/common/hd/atlas"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_message.plist");
        SelfGameScene::loadSpriteFrameCache();
        engine::Scene* scene = SelfGameScene::scene();
        if (!scene) return nullptr;
        director()->runWithScene(scene);
        frames(2);
        auto* home = dynamic_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
        while (home && home->getOnePointHelpLayer() && home->getOnePointHelpLayer()->isShowing()) {
            touches()->tap(1.f, 1.f);
            frames(1);
        }
        return home;
    }

    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    Account account;
};

// Tests a fish moved to the second aquarium by a drag onto its button in fish edit mode.
TEST_F(EditSessionTest, AFishDraggedOntoTheSecondAquariumsButtonMovesThere) {
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    auto* fish = static_cast<Fish*>(Session::currentWaterBox()->getFishes()->objectAtIndex(0));
    const int fishId = fish->getId();

    // A press of a second on the fish opens fish edit mode with it.
    fish->getSprite()->stopAllActions();
    fish->getSprite()->setPosition(250.f, 260.f);
    const engine::Rect box = fish->box();
    const engine::Vec2 from(box.getMidX(), box.getMidY());
    touches()->injectTouchBegan(1, from.x, from.y);
    for (int i = 0; i < 10; ++i) frames(1, 0.1f);
    ASSERT_TRUE(home->getWindowMode()->isFishEditMode());
    EXPECT_TRUE(director()->getScheduler()->isTargetPaused(home));

    // On towards the second aquarium's button, where the edit board draws it.
    MenuButton* tank = home->getWaterLayer()->getSelectBoard()->getTank(2);
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(tank->isVisible() && tank->canTouch());
    const engine::Vec2 to = centreOf(tank);
    for (int step = 1; step <= 5; ++step) {
        const engine::Vec2 at = from + (to - from) * (step / 5.f);
        touches()->injectTouchMoved(1, at.x, at.y);
        frames(1);
    }
    touches()->injectTouchEnded(1, to.x, to.y);
    frames(1);
    ASSERT_TRUE(waterBoxes()->getWaitingWillMove());
    EXPECT_EQ(Session::currentWaterBox()->getFishes()->count(), 0u);

    // The close button ends the mode; the sync answer lets the scene run again.
    MenuButton* close = home->getWaterLayer()->getCloseButton();
    const engine::Vec2 closeAt = centreOf(close);
    touches()->tap(closeAt.x, closeAt.y);
    ASSERT_TRUE(test_support::stepFramesUntil([&] {
        frames(1);
        return !waterBoxes()->getWaitingWillMove();
    })) << ::testing::PrintToString(log);
    frames(2);
    EXPECT_TRUE(home->getWindowMode()->isNormalMode());
    EXPECT_FALSE(director()->getScheduler()->isTargetPaused(home));

    const picojson::array stored = servers->state(account.id).get("fish").get<picojson::array>();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(number(stored[0], "id"), fishId);
    EXPECT_EQ(number(stored[0], "w_i"), 2);
    ASSERT_EQ(waterBoxes()->getWaterBox(2)->getFishes()->count(), 1u);
    EXPECT_EQ(static_cast<Fish*>(waterBoxes()->getWaterBox(2)->getFishes()->objectAtIndex(0))->getId(), fishId);
    expectModelMatchesServer();
}

}  // namespace
}  // namespace e2etest
