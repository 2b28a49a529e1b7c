// A product tap: the pending purchase first, the player's limits, then the
// host's store; the store's receipt posted to the game server and the money
// arriving, or the store's cancel changing nothing.
#include "PurchaseFixture.h"
#include "Util/Language.h"

namespace purchasetest {
namespace {

using PurchaseCheckTest = PurchaseTest;

struct LimitCase {
    const char* name;
    int no;
    int gold;     // free plus purchased, split in two
    int diamond;
    int boughtPlaces;  // of the holder the product extends
    bool allowed;
};

TEST_F(PurchaseCheckTest, LimitsRefuseAPurchaseThatWouldPassThem) {
    const LimitCase cases[] = {
        {"fish places 66 + 3", 301, 0, 0, 66, true},
        {"fish places 67 + 3", 301, 0, 0, 67, false},
        {"interior places 66 + 3", 302, 0, 0, 66, true},
        {"interior places 67 + 3", 302, 0, 0, 67, false},
        {"friend places 66 + 3", 303, 0, 0, 66, true},
        {"friend places 70 + 3", 303, 0, 0, 70, false},
        {"coins 99,991,999 + 8000", 101, 99991999, 0, 0, true},
        {"coins 99,992,000 + 8000", 101, 99992000, 0, 0, false},
        {"coins 99,800,000 + 200,000", 106, 99800000, 0, 0, false},
        {"diamonds 99,999,979 + 20", 201, 0, 99999979, 0, true},
        {"diamonds 99,999,980 + 20", 201, 0, 99999980, 0, false},
    };
    const std::string refusal = std::string("message:") + Language::lan(25);
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::HostRecord::reset();
        setOnline(true);
        GameCore::sharedGameCore()->changeStatusToValidForegroundRequest();
        setMoney(c.gold / 2, c.gold - c.gold / 2, c.diamond / 3, c.diamond - c.diamond / 3);
        setBoughtPlaces(c.no == 301 ? c.boughtPlaces : 0, c.no == 302 ? c.boughtPlaces : 0,
                        c.no == 303 ? c.boughtPlaces : 0);
        openOn(static_cast<PurchaseLayer::PURCHASE_TYPE>(c.no / 100 - 1));
        tapProduct(c.no);
        const auto purchases = PackageScreen::hostCalls("NativeCodeLauncher.purchase");
        if (c.allowed) {
            EXPECT_EQ(log, CallLog({"clickedBuy"}));
            ASSERT_EQ(purchases.size(), 1u);
            EXPECT_EQ(purchases[0].arguments, std::vector<std::string>{std::to_string(c.no)});
            EXPECT_FALSE(GameCore::sharedGameCore()->canForegroundRequest());
            EXPECT_EQ(testsupport::HostRecord::storeWaitingProduct(), c.no);
        } else {
            EXPECT_EQ(log, CallLog({refusal}));
            EXPECT_TRUE(purchases.empty());
            EXPECT_TRUE(GameCore::sharedGameCore()->canForegroundRequest());
        }
        // The screen stays open whatever the outcome.
        EXPECT_TRUE(purchase->getOpened());
        purchase->noAnimationClose();
    }
}

// A purchase still waiting for the server comes first, whatever was tapped,
// even a product over its limit.
TEST_F(PurchaseCheckTest, APendingPurchaseIsResumedInsteadOfANewOne) {
    storePendingReceipt("{\"orderId\":\"GPA.7\",\"productId\":\"101\"}", "c2ln");
    setBoughtPlaces(68, 0, 0);
    for (int no : {101, 206, 301}) {
        SCOPED_TRACE(no);
        openOn(static_cast<PurchaseLayer::PURCHASE_TYPE>(no / 100 - 1));
        tapProduct(no);
        EXPECT_EQ(log, CallLog({"restartBuy"}));
        EXPECT_TRUE(PackageScreen::hostCalls("NativeCodeLauncher.purchase").empty());
        EXPECT_TRUE(GameCore::sharedGameCore()->canForegroundRequest());
        purchase->noAnimationClose();
    }
}

TEST_F(PurchaseCheckTest, TapsDuringTheSlidesReachNoProduct) {
    purchase->open(PurchaseLayer::PURCHASE_TYPE_GOLD);
    PackageScreen::stepFrames(1);
    // Where the first coin pack will stand once the screen is open.
    const engine::Vec2 board = engine::Vec2(PackageScreen::kWidth / 2, PackageScreen::kHeight / 2);
    PackageScreen::touches()->tap(board.x - 480 + 256, board.y - 280 + 387);
    slide();
    EXPECT_EQ(log, CallLog({"opened"}));
    EXPECT_TRUE(PackageScreen::hostCalls("NativeCodeLauncher.purchase").empty());
}

// A coin pack bought through the host's store: the store's receipt reaches
// the game core, is kept pending, posted to the game server, and the coins
// of the answer arrive.
TEST_F(PurchaseCheckTest, ACoinPackBoughtThroughTheStoreArrives) {
    setMoney(1000, 0, 10, 0);
    answer("purchase", "{\"exception\":0,\"gold\":1000,\"purchase_gold\":8000,\"diamond\":10,\"purchase_diamond\":0}");
    openOn(PurchaseLayer::PURCHASE_TYPE_GOLD);
    tapProduct(101);
    EXPECT_EQ(log, CallLog({"clickedBuy"}));
    ASSERT_EQ(testsupport::HostRecord::storeWaitingProduct(), 101);

    const std::string data =
        "{\"orderId\":\"GPA.1234\",\"packageName\":\"jp.dovu.coralune\",\"productId\":\"101\",\"purchaseState\":0}";
    const std::string signature = "c2lnbmVkK2J5L3N0b3Jl";
    ASSERT_TRUE(testsupport::HostRecord::storeCompletesPurchase(data, signature));
    EXPECT_EQ(testsupport::HostRecord::storeWaitingProduct(), 0);
    EXPECT_TRUE(GameCore::sharedGameCore()->existOldReceipt());
    deliver();
    const std::vector<test_support::ReceivedRequest> requests = httpsServer->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].field("page"), "purchase");
    EXPECT_EQ(requests[0].field("member_id"), "77");
    EXPECT_EQ(requests[0].field("purchase_android_json"), data);
    EXPECT_EQ(requests[0].field("purchase_android_signature"), signature);
    EXPECT_EQ(log, CallLog({"clickedBuy", "startRequestIndicator", "requestSuccess"}));
    const Player* player = GameCore::sharedGameCore()->getPlayer();
    EXPECT_EQ(player->getBuyGold(), 8000);
    EXPECT_EQ(player->getGold(), 9000);
    EXPECT_FALSE(GameCore::sharedGameCore()->existOldReceipt());
    EXPECT_TRUE(purchase->getOpened());
    screen.savePicture("purchase_after_coin_pack");
}

TEST_F(PurchaseCheckTest, ACancelledPurchaseChangesNothing) {
    setMoney(1000, 0, 10, 0);
    openOn(PurchaseLayer::PURCHASE_TYPE_DIAMOND);
    tapProduct(203);
    ASSERT_EQ(testsupport::HostRecord::storeWaitingProduct(), 203);
    ASSERT_TRUE(testsupport::HostRecord::storeCancelsPurchase());
    EXPECT_FALSE(testsupport::HostRecord::storeCancelsPurchase()) << "only one purchase waited";
    PackageScreen::stepFrames(10);
    EXPECT_EQ(log, CallLog({"clickedBuy"}));
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_FALSE(GameCore::sharedGameCore()->existOldReceipt());
    const Player* player = GameCore::sharedGameCore()->getPlayer();
    EXPECT_EQ(player->getGold(), 1000);
    EXPECT_EQ(player->getDiamond(), 10);
    // A new purchase may start at once.
    tapProduct(201);
    EXPECT_EQ(log, CallLog({"clickedBuy", "clickedBuy"}));
    EXPECT_EQ(testsupport::HostRecord::storeWaitingProduct(), 201);
}

}  // namespace
}  // namespace purchasetest
