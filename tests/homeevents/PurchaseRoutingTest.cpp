// The home scene's part in purchases: the shop's diamond and gold-ticket
// confirmations on its message dialog, and the request indicator and resume
// notice of store purchases.
#include <functional>
#include <string>
#include <vector>

#include "fish/Fish.h"
#include "homeevents/HomeEventsFixture.h"
#include "shop/BuyButton.h"
#include "shop/FishListLayer.h"
#include "shop/PurchaseButtonLayer.h"
#include "shop/PurchaseLayer.h"
#include "shop/ShopLayer.h"
#include "shop/ShopProduct.h"

namespace hometest {
namespace {

constexpr Fish::FISH_TYPE kDiamondFish = 3;

// What a confirmation's buttons call.
class Answers : public engine::Ref {
public:
    void ok(engine::Ref*) { calls.push_back("ok"); }
    void cancel(engine::Ref*) { calls.push_back("cancel"); }
    std::vector<std::string> calls;
};

class PurchaseRoutingTest : public HomeEventsTest {
protected:
    void TearDown() override {
        if (answers) answers->release();
        HomeEventsTest::TearDown();
    }

    // Past the dialog's opening animation.
    static void opened() { seconds(0.5f); }

    MessageLayer* dialog() const { return home->getMessageLayer(); }

    static void storePendingReceipt(const std::string& data, const std::string& signature) {
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, data);
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, signature);
    }

    PurchaseLayer* openPurchaseOnCoins() {
        home->delegate_clickedOpenGoldPurchaseButton();
        seconds(1.f);
        auto* purchase = child<PurchaseLayer>();
        EXPECT_TRUE(purchase && purchase->getOpened());
        return purchase;
    }

    Answers* answers = nullptr;
};

// One confirmation the shop asks the scene for.
struct ConfirmCase {
    const char* name;
    std::function<void(SelfGameScene*, Answers*)> ask;
    bool gold;  // the gold-ticket board
};

void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.name; }

const ConfirmCase kConfirms[] = {
    {"diamondFish",
     [](SelfGameScene* s, Answers* a) {
         s->delegate_confirmBuyDiamondFish(kDiamondFish, 2, a, callfuncO_sel(Answers::ok), callfuncO_sel(Answers::cancel));
     },
     false},
    {"diamondItem",
     [](SelfGameScene* s, Answers* a) {
         s->delegate_confirmBuyDiamondItem(2, 1, a, callfuncO_sel(Answers::ok), callfuncO_sel(Answers::cancel));
     },
     false},
    {"diamondExp",
     [](SelfGameScene* s, Answers* a) {
         s->delegate_confirmBuyDiamondExp(3, a, callfuncO_sel(Answers::ok), callfuncO_sel(Answers::cancel));
     },
     false},
    {"goldTicket",
     [](SelfGameScene* s, Answers* a) {
         s->delegate_confirmBuyGoldTicket(ShopProduct::createFishProduct(kDiamondFish), a, callfuncO_sel(Answers::ok),
                                          callfuncO_sel(Answers::cancel));
     },
     true},
};

class ConfirmRoutingTest : public PurchaseRoutingTest, public ::testing::WithParamInterface<ConfirmCase> {};

// Tests that each confirmation opens the dialog's purchase board and that
// its buttons, pressed where drawn, call the target's own selectors.
TEST_P(ConfirmRoutingTest, OpensThePurchaseBoardWhoseButtonsCallTheTarget) {
    const ConfirmCase& c = GetParam();
    start();
    answers = new Answers();
    for (const char* press : {"ok", "cancel"}) {
        SCOPED_TRACE(press);
        c.ask(home, answers);
        opened();
        ASSERT_TRUE(dialog()->isVisible());
        ASSERT_TRUE(dialog()->getPurchaseBoard()->isVisible());
        EXPECT_EQ(testsupport::showsFrame(dialog()->getPurchaseBoard(), "bg_shop_gold.png"), c.gold);
        testsupport::tapOn(std::string(press) == "ok" ? static_cast<engine::Node*>(dialog()->getOkButton())
                                                      : static_cast<engine::Node*>(dialog()->getCancelButton()));
        frames(2);
        ASSERT_FALSE(answers->calls.empty());
        EXPECT_EQ(answers->calls.back(), press);
        EXPECT_FALSE(dialog()->getPurchaseBoard()->isVisible());
    }
    EXPECT_EQ(answers->calls.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Goods, ConfirmRoutingTest, ::testing::ValuesIn(kConfirms),
                         [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

// Tests the road of a diamond fish through the real shop: the count's OK
// asks for the confirmation, its Cancel keeps the cart and sends nothing,
// its OK is the shop's own purchase.
TEST_F(PurchaseRoutingTest, ADiamondFishIsBoughtOnlyOnTheConfirmationsOk) {
    start();
    ASSERT_EQ(Fish::buyPrice(kDiamondFish), 0);
    ASSERT_GT(Fish::buyDiamond(kDiamondFish), 0);
    ASSERT_LE(Fish::buyDiamond(kDiamondFish) * 2, core()->getPlayer()->getDiamond());
    home->delegate_clickedShopButton();
    seconds(1.f);
    ShopLayer* shop = child<ShopLayer>();
    ASSERT_TRUE(shop->getOpened());

    shop->desideBuyFishes(kDiamondFish, 2);
    opened();
    ASSERT_TRUE(dialog()->getPurchaseBoard()->isVisible());
    savePicture("homeevents_diamond_fish_confirmation");
    testsupport::tapOn(dialog()->getCancelButton());
    frames(2);
    EXPECT_FALSE(dialog()->getPurchaseBoard()->isVisible());
    EXPECT_NE(shop->getFishList()->getCart(), nullptr) << "a cancel keeps the cart";
    EXPECT_TRUE(requestsFor("fish_insert").empty());

    shop->desideBuyFishes(kDiamondFish, 2);
    opened();
    answer("fish_insert", R"({"exception":0,"diamond":10,"purchase_diamond":0})");
    testsupport::tapOn(dialog()->getOkButton());
    EXPECT_EQ(shop->getFishList()->getCart(), nullptr) << "the shop took the cart";
    deliver();
    const auto sent = requestsFor("fish_insert");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("fish_no"), std::to_string(kDiamondFish));
    EXPECT_EQ(sent[0].field("spend_gold"), "0");
    EXPECT_EQ(sent[0].field("spend_diamond"), std::to_string(Fish::buyDiamond(kDiamondFish)));
    EXPECT_EQ(sent[0].field("buy_count"), "2");
    EXPECT_EQ(core()->getPlayer()->getDiamond(), 10);
}

// Tests that the request indicator runs from a product's buy button until
// the host reports the store dialog cancelled, and that nothing is sent.
TEST_F(PurchaseRoutingTest, TheIndicatorRunsUntilTheStoreDialogIsCancelled) {
    start();
    PurchaseLayer* purchase = openPurchaseOnCoins();
    ASSERT_NE(purchase, nullptr);
    EXPECT_FALSE(indicatorRunning());
    testsupport::tapOn(purchase->getGoldPage()->getBuyButton(1));
    ASSERT_EQ(testsupport::HostRecord::storeWaitingProduct(), 101);
    EXPECT_TRUE(indicatorRunning());
    savePicture("homeevents_store_indicator");

    ASSERT_TRUE(testsupport::HostRecord::storeCancelsPurchase());
    frames(2);
    EXPECT_FALSE(indicatorRunning());
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_FALSE(core()->existOldReceipt());
    EXPECT_TRUE(purchase->getOpened());
}

// Tests that a coin pack paid in the host's store is posted with the
// indicator running, and that the coins arrive and the indicator stops.
TEST_F(PurchaseRoutingTest, ACoinPackPaidInTheStoreArrivesAndStopsTheIndicator) {
    start();
    const int64_t coins = core()->getPlayer()->getGold();
    PurchaseLayer* purchase = openPurchaseOnCoins();
    ASSERT_NE(purchase, nullptr);
    testsupport::tapOn(purchase->getGoldPage()->getBuyButton(1));
    ASSERT_EQ(testsupport::HostRecord::storeWaitingProduct(), 101);
    answer("purchase", R"({"exception":0,"gold":1200,"purchase_gold":8300,"diamond":15,"purchase_diamond":5})");
    const std::string data =
        "{\"orderId\":\"GPA.5\",\"packageName\":\"jp.dovu.coralune\",\"productId\":\"101\",\"purchaseState\":0}";
    ASSERT_TRUE(testsupport::HostRecord::storeCompletesPurchase(data, "c2lnbmVk"));
    EXPECT_TRUE(indicatorRunning());
    deliver();
    ASSERT_EQ(requestsFor("purchase").size(), 1u);
    EXPECT_EQ(requestsFor("purchase")[0].field("purchase_android_json"), data);
    EXPECT_EQ(core()->getPlayer()->getGold(), coins + 8000);
    EXPECT_FALSE(indicatorRunning());
    EXPECT_FALSE(core()->existOldReceipt());
}

// Tests that a purchase still pending at the home start shows the resume
// notice, whose OK sends the kept receipt again with the indicator running.
TEST_F(PurchaseRoutingTest, APendingPurchaseIsResumedFromTheNoticesOk) {
    const std::string data = "{\"orderId\":\"GPA.7\",\"productId\":\"102\"}";
    storePendingReceipt(data, "c2ln");
    start();
    const std::vector<std::string> boards = testsupport::boardTexts(dialog());
    ASSERT_EQ(boards.size(), 1u);
    EXPECT_EQ(boards[0], "Resuming the purchase process.");
    EXPECT_TRUE(httpsServer->requests().empty()) << "nothing before the OK";

    answer("purchase", R"({"exception":0,"gold":1200,"purchase_gold":2300,"diamond":15,"purchase_diamond":5})");
    ASSERT_TRUE(testsupport::tapNewestOk(dialog()));
    EXPECT_TRUE(indicatorRunning());
    deliver();
    const auto sent = requestsFor("purchase");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].field("purchase_android_json"), data);
    EXPECT_EQ(sent[0].field("purchase_android_signature"), "c2ln");
    EXPECT_FALSE(indicatorRunning());
    EXPECT_FALSE(core()->existOldReceipt());
    EXPECT_EQ(core()->getPlayer()->getBuyGold(), 2300);
}

// Tests that the notice's OK with nothing pending any more sends nothing
// and leaves no indicator that nothing would stop.
TEST_F(PurchaseRoutingTest, TheResumeWithNothingPendingStartsNoIndicator) {
    start();
    home->delegate_restartBuy();
    opened();
    ASSERT_EQ(testsupport::boardTexts(dialog()).size(), 1u);
    ASSERT_TRUE(testsupport::tapNewestOk(dialog()));
    frames(5);
    EXPECT_FALSE(indicatorRunning());
    EXPECT_TRUE(httpsServer->requests().empty());
}

}  // namespace
}  // namespace hometest
