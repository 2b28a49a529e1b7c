// The home scene around a shop purchase: the count board shown for the shop,
// its OK handed on, and the scene held still for an item purchase and let go
// again whenever that purchase ends without goods.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Util/NetworkLayer.h"
#include "Util/TouchLayer.h"
#include "item/ItemFactory.h"
#include "engine/Scheduler.h"
#include "home/HomeFixture.h"
#include "model/Player.h"
#include "scene/WindowMode.h"
#include "shop/ShopBoardLayer.h"
#include "support/NodeTouch.h"

namespace hometest {
namespace {

constexpr const char* kRoute = "/page_route.php";

class ShopPurchaseRoutingTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "true");
        home = startSettledHome();
        ASSERT_NE(home, nullptr);
        board = home->getShopBoardLayer();
        ASSERT_NE(board, nullptr);

        // As the menu board reports its shop button.
        home->delegate_clickedShopButton();
        seconds(0.5f);
        ASSERT_TRUE(home->getShopLayer()->getOpened());
        ASSERT_NE(board->getBoard(), nullptr) << "the board is built once the shop has its sheets";
    }

    bool paused() const { return director()->getScheduler()->isTargetPaused(home); }

    // The first interior type the player may buy with diamonds, or 0.
    static Item::ITEM_TYPE diamondItem() {
        const int level = GameCore::sharedGameCore()->getPlayer()->getLevel();
        const int diamonds = GameCore::sharedGameCore()->getPlayer()->getDiamond();
        for (Item::ITEM_TYPE type = 1; type <= 316; ++type) {
            const int price = Item::buyDiamond(type);
            if (price > 0 && price <= diamonds && Item::buyPossibleLevel(type) <= level) return type;
        }
        return 0;
    }

    // The board for the type, OK pressed where it is drawn.
    void buyThroughTheBoard(Item::ITEM_TYPE type) {
        home->delegate_buyItems(type);
        ASSERT_TRUE(board->isShown());
        ASSERT_TRUE(board->isVisible());
        testsupport::tapOn(board->getOkButton());
        ASSERT_FALSE(board->isShown());
    }

    // Steps frames until the request indicator has stopped.
    void awaitAnswer() {
        ASSERT_EQ(httpsServer->waitForRequests(1), 1u);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (home->getNetworkLayer()->runningIndicator() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(home->getNetworkLayer()->runningIndicator());
    }

    SelfGameScene* home = nullptr;
    ShopBoardLayer* board = nullptr;
};

// Tests that the shop's requests show and hide the count board, that the back key in shop mode goes to the board
// while it shows, and that the shop's teardown drops the board's pictures.
TEST_F(ShopPurchaseRoutingTest, TheShopShowsTheBoardAndItsTeardownDropsIt) {
    home->delegate_buyFishes(1);
    EXPECT_TRUE(board->isShown());
    EXPECT_EQ(board->getMode(), ShopBoardLayer::MODE_FISH);
    home->keyBackClicked();
    EXPECT_FALSE(board->isShown());
    EXPECT_TRUE(home->getShopLayer()->getOpened()) << "the back key closed the board, not the shop";

    home->keyBackClicked();
    seconds(0.5f);
    EXPECT_FALSE(home->getShopLayer()->getOpened());
    EXPECT_EQ(board->getBoard(), nullptr);
    EXPECT_TRUE(home->getWindowMode()->isNormalMode());
}

struct FailedPurchase {
    const char* name;
    bool diamonds;
    // Set up before OK: the host offline, or the server's refusal.
    std::function<void(test_support::TestHttpsServer*)> before;
    // What ends the purchase after OK.
    std::function<void(SelfGameScene*)> end;
    // The end comes with the server's answer.
    bool answered;
};

void PrintTo(const FailedPurchase& c, std::ostream* out) { *out << c.name; }

const FailedPurchase kFailures[] = {
    {"Offline", false, [](test_support::TestHttpsServer*) {
         testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "false");
     }, nullptr, false},
    {"RefusedByTheServer", false, [](test_support::TestHttpsServer* server) {
         server->answerPage(kRoute, "item_insert",
                            test_support::ServerAnswer::json(R"({"exception":1,"exception_message":"Not enough coins."})"));
     }, nullptr, true},
    {"DiamondConfirmationCancelled", true, nullptr,
     [](SelfGameScene* home) { home->getShopLayer()->useDiamondCancelForItem(nullptr); }, false},
    {"ShopClosedWithNothingBought", true, nullptr,
     [](SelfGameScene* home) { home->getShopLayer()->keyBackClickedForLayer(); }, false},
};

class FailedItemPurchaseTest : public ShopPurchaseRoutingTest, public ::testing::WithParamInterface<FailedPurchase> {};

// Tests that the item OK holds the scene still and drops the pairs, and that an item purchase that ends without
// goods lets the scene go again.
TEST_P(FailedItemPurchaseTest, TheSceneResumesWhenTheItemPurchaseEndsWithoutGoods) {
    const FailedPurchase& c = GetParam();
    const Item::ITEM_TYPE type = c.diamonds ? diamondItem() : 1;
    ASSERT_NE(type, 0);
    if (c.before) c.before(httpsServer.get());
    ASSERT_FALSE(paused());
    buyThroughTheBoard(type);
    if (c.answered) {
        EXPECT_TRUE(paused()) << "held still while the purchase is out";
        EXPECT_TRUE(home->isPausedForItemPurchase());
        awaitAnswer();
    }
    if (c.end) {
        EXPECT_TRUE(paused());
        c.end(home);
        seconds(0.5f);
    }
    EXPECT_FALSE(paused());
    EXPECT_FALSE(home->isPausedForItemPurchase());
    EXPECT_EQ(currentWaterBox()->getPairBoxes()->count(), 0u);

    // Resumed once only: a later shop close leaves the scene running.
    if (home->getShopLayer()->getOpened()) {
        home->getShopLayer()->keyBackClickedForLayer();
        seconds(0.5f);
    }
    EXPECT_FALSE(paused());
    EXPECT_TRUE(home->getWindowMode()->isNormalMode());
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedItemPurchaseTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailedPurchase>& info) { return std::string(info.param.name); });

// Tests that bought items stand in the aquarium with the last one the focus of an item edit mode, and that a light
// among them queues its help once.
TEST_F(ShopPurchaseRoutingTest, BoughtItemsStandWithTheLastFocusedAndALightQueuesItsHelp) {
    home->getShopLayer()->keyBackClickedForLayer();
    seconds(0.5f);
    WaterBox* waterBox = currentWaterBox();
    engine::Array* items = ItemFactory::createRowset(
        waterBox->getWaterBoxId(),
        testsupport::answer(R"({"item_0":{"c_w_b_i":1,"item_id":901,"item_no":95,"item_x":300,"item_y":0,"item_z":0,)"
                            R"("item_scale_type":3,"item_flip_x":0},"item_1":{"c_w_b_i":1,"item_id":902,"item_no":1,)"
                            R"("item_x":500,"item_y":40,"item_z":0,"item_scale_type":3,"item_flip_x":0}})"));
    ASSERT_EQ(items->count(), 2u);
    // As the shop's close adds them before it reports.
    for (engine::Ref* item : *items) waterBox->addItem(static_cast<Item*>(item));
    ASSERT_EQ(PNRecordIO::maxRecord("light_add_2"), 0);

    home->delegate_closedShopLayerByShoppedItem(items);
    for (engine::Ref* ref : *items) {
        engine::Sprite* sprite = static_cast<Item*>(ref)->getSprite();
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->getParent(), nullptr);
        EXPECT_EQ(sprite->getParent()->getParent(), home->getWaterLayer()->getObjectNode());
    }
    EXPECT_TRUE(home->getWindowMode()->isItemEditMode());
    EXPECT_EQ(home->getWindowMode()->getFocusItem(), items->objectAtIndex(1));
    EXPECT_TRUE(home->getWaterLayer()->getSuccessBuyItemEditMode());
    EXPECT_TRUE(home->getTouchLayer()->isTouchEnabled());
    EXPECT_EQ(PNRecordIO::maxRecord("light_add_2"), 1) << "the light's help is queued once";
}

// Tests that experience bought with a level-up leaves the shop for the level-up mode, and without one for the
// normal aquarium.
TEST_F(ShopPurchaseRoutingTest, ExperienceClosingsEndInTheNormalOrTheLevelUpMode) {
    home->getShopLayer()->keyBackClickedForLayer();
    seconds(0.5f);
    home->delegate_clickedShopButton();
    home->delegate_closedShopLayerByShoppedExp();
    EXPECT_TRUE(home->getWindowMode()->isNormalMode());
    EXPECT_TRUE(home->getTouchLayer()->isTouchEnabled());

    home->delegate_clickedShopButton();
    home->delegate_closedShopLayerByShoppedExpLevelup();
    EXPECT_TRUE(home->getWindowMode()->isLevelupMode());
    EXPECT_TRUE(home->getTouchLayer()->isTouchEnabled());
}

}  // namespace
}  // namespace hometest
