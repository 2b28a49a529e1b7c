// A coin pack bought at home end to end: the home scene on the real engine
// opens the purchase screen, a product's buy button hands the purchase to
// the host stand-in's store, the store pays it with a receipt signed with
// the data folder's store key, and the local game server credits it.
#include "e2e/E2eFixture.h"

#include "Util/NetworkLayer.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "engine/Scene.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "model/EventManager.h"
#include "scene/SelfGameScene.h"
#include "shop/BuyButton.h"
#include "shop/PurchaseButtonLayer.h"
#include "shop/PurchaseLayer.h"
#include "support/DesignWindow.h"
#include "support/MessageBoards.h"
#include "support/NodeTouch.h"
#include "support/StoreEntryPoints.h"

namespace e2etest {
namespace {

class HomePurchaseSessionTest : public E2eTest {
protected:
    void SetUp() override {
        E2eTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(testsupport::bindStoreEntryPoints(env()));
        account = signUpPastTutorial("Rin");
        signIn(account);
        ASSERT_TRUE(GameCore::sharedGameCore()->haveFinishedTutorial());
        // No help picture of the first start stands in the way.
        for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1", "favorite_ranking_page", "gold_fish"}) {
            PNRecordIO::write(seen, 1);
        }
        engine::FileUtils::getInstance()->setSearchPaths(
            {"images/en/hd", "images", "plists", "images/common", "images/common/hd", "images/common/hd/atlas",
             "images/common/hd/fish", "images/common/hd/item"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_message.plist");
        SelfGameScene::loadSpriteFrameCache();
        engine::Scene* scene = SelfGameScene::scene();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->runWithScene(scene);
        home = dynamic_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
        ASSERT_NE(home, nullptr);
        steps(30);
        closeShownEvents();
    }

    void TearDown() override {
        testsupport::resetEngineForScreens();
        engine::AutoreleasePool::getInstance()->clear();
        E2eTest::TearDown();
    }

    // Frames of a tenth of a second.
    static void steps(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.1f);
    }

    // The sign-in's events (the login bonus and what follows) closed as the player closes them.
    void closeShownEvents() {
        EventManager* events = GameCore::sharedGameCore()->getEventManager();
        for (int tries = 0; tries < 10 && events->isEventing(); ++tries) {
            steps(40);
            const engine::Size window = engine::Director::getInstance()->getWinSize();
            engine::Director::getInstance()->getTouchDispatcher()->tap(window.width / 2, window.height / 2);
            steps(10);
        }
        ASSERT_FALSE(events->isEventing());
    }

    // The status bar's coin button, as the scene routes it; the screen once slid in.
    PurchaseLayer* openPurchaseOnCoins() {
        home->delegate_clickedOpenGoldPurchaseButton();
        steps(10);
        for (engine::Ref* child : *home->getChildren()) {
            if (auto* purchase = dynamic_cast<PurchaseLayer*>(child)) return purchase;
        }
        return nullptr;
    }

    int64_t storedPurchaseGold() { return number(servers->state(account.id).get("member"), "purchase_gold"); }

    Account account;
    SelfGameScene* home = nullptr;
};

TEST_F(HomePurchaseSessionTest, ACoinPackBoughtAtHomeArrivesFromTheServer) {
    const int64_t coins = player()->getGold();
    ASSERT_EQ(storedPurchaseGold(), 0);

    PurchaseLayer* purchase = openPurchaseOnCoins();
    ASSERT_NE(purchase, nullptr);
    ASSERT_TRUE(purchase->getOpened());
    testsupport::tapOn(purchase->getGoldPage()->getBuyButton(1));
    ASSERT_EQ(testsupport::HostRecord::storeWaitingProduct(), 101);
    EXPECT_TRUE(home->getNetworkLayer()->runningIndicator());
    EXPECT_FALSE(GameCore::sharedGameCore()->canForegroundRequest()) << "the store's return reloads nothing";

    const std::string receipt =
        "{\"orderId\":\"GPA.3001\",\"packageName\":\"jp.dovu.coralune\",\"productId\":\"101\",\"purchaseState\":0}";
    ASSERT_TRUE(testsupport::HostRecord::storeCompletesPurchase(receipt, servers->signReceipt(receipt)));
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return player()->getBuyGold() == 8000; }))
        << ::testing::PrintToString(log);
    steps(2);
    EXPECT_EQ(player()->getGold(), coins + 8000);
    EXPECT_EQ(storedPurchaseGold(), 8000);
    EXPECT_FALSE(GameCore::sharedGameCore()->existOldReceipt());
    EXPECT_FALSE(home->getNetworkLayer()->runningIndicator());
    EXPECT_TRUE(testsupport::boardTexts(home->getMessageLayer()).empty()) << "no failure shown";
    expectModelMatchesServer();
}

// Tests that a cancel in the host's store stops the indicator at home and that the server credits nothing.
TEST_F(HomePurchaseSessionTest, ACancelledCoinPackChangesNothing) {
    const int64_t coins = player()->getGold();
    PurchaseLayer* purchase = openPurchaseOnCoins();
    ASSERT_NE(purchase, nullptr);
    testsupport::tapOn(purchase->getGoldPage()->getBuyButton(2));
    ASSERT_EQ(testsupport::HostRecord::storeWaitingProduct(), 102);
    ASSERT_TRUE(testsupport::HostRecord::storeCancelsPurchase());
    steps(5);
    EXPECT_FALSE(home->getNetworkLayer()->runningIndicator());
    EXPECT_EQ(player()->getGold(), coins);
    EXPECT_EQ(storedPurchaseGold(), 0);
    EXPECT_FALSE(GameCore::sharedGameCore()->existOldReceipt());
}

}  // namespace
}  // namespace e2etest
