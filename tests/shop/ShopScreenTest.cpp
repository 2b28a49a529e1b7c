// The shop screen: built at each opening and emptied at each close, the tabs
// and offsets it remembers in between, the rows it hides outside its band,
// the back key, the coin help and the routing of purchases to the server.
#include <algorithm>

#include "ShopFixture.h"
#include "Util/MenuButton.h"
#include "Util/ShopTabButton.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "item/ItemFactory.h"
#include "Util/Language.h"

namespace shoptest {
namespace {

using ShopScreenTest = ShopTest;

// One new item of type 1 in aquarium 1, as the purchase answer carries it.
constexpr const char* kItemRecord =
    R"("item_0":{"c_w_b_i":1,"item_id":801,"item_no":1,"item_x":0,"item_y":0,"item_z":0,"item_scale_type":3,)"
    R"("item_flip_x":0})";

// Looks for the entry anywhere in the log and ignores its place, for tests where other calls may
// be logged around it. Where the order matters, the tests compare the whole log or its last entry.
bool logHas(const CallLog& log, const std::string& entry) {
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Visible and opened are two separate states. open() shows the shop at once, but getOpened() turns
// true and "opened" is logged only once slide() has run the animation, so the log must still be
// empty in between.
TEST_F(ShopScreenTest, OpensBuiltAndClosesEmpty) {
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(shop->getChildrenCount(), 0u);
    shop->open();
    EXPECT_TRUE(shop->isVisible());
    EXPECT_FALSE(shop->getOpened());
    EXPECT_TRUE(PackageScreen::frameLoaded("btn_fish_shop.png"));
    EXPECT_TRUE(log.empty());
    slide();
    ASSERT_TRUE(shop->getOpened());
    EXPECT_EQ(log, (CallLog{"opened"}));
    PackageScreen::savePicture("shop_fish_tab");

    log.clear();
    closeShop();
    EXPECT_EQ(log, (CallLog{"beginClose", "beforeDestory", "endedClose"}));
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(shop->getChildrenCount(), 0u);
    EXPECT_EQ(shop->getBackground(), nullptr);
    // The button and item frames leave the sprite frame cache with the close, so the next opening
    // has to load them again before it can build its children.
    EXPECT_FALSE(PackageScreen::frameLoaded("btn_fish_shop.png"));
    EXPECT_FALSE(PackageScreen::frameLoaded("bg_item.png"));
}

TEST_F(ShopScreenTest, BackKeyClosesOnlyWhileOpen) {
    shop->open();
    // A press taken during the slide-in would put "beginClose" in the log, so the exact comparison
    // after the slide proves that it was dropped and not queued.
    shop->keyBackClickedForLayer();  // sliding in
    slide();
    EXPECT_EQ(log, (CallLog{"opened"}));
    log.clear();
    shop->keyBackClickedForLayer();
    EXPECT_EQ(log, (CallLog{"beginClose"}));
    // The close is already under way here. A press that counted would log a second "beginClose"
    // and break the comparison below.
    shop->keyBackClickedForLayer();  // sliding out
    slide();
    EXPECT_EQ(log, (CallLog{"beginClose", "beforeDestory", "endedClose"}));
}

struct TabCase {
    const char* name;
    ShopLayer::PANEL panel;
    // The number getFocusTab() returns after a close with this tab shown. It is separate from the
    // panel's enum value, which serves as the index for panels, lists and scroll views.
    int tag;
    const char* call;  // what the delegate hears on selection and on reopening; "" for nothing
};

class ShopTabTest : public ShopTest, public ::testing::WithParamInterface<TabCase> {};

// Runs once for each TabCase: select the tab, check all panels, close, reopen, then check when a
// reset of the remembered tab takes effect.
TEST_P(ShopTabTest, TabIsSelectedAndRememberedForTheNextOpening) {
    const TabCase& c = GetParam();
    openShop();
    log.clear();
    PackageScreen::tapOn(shop->getTab(c.panel));
    // Tests the first character, so an empty string means that no call is expected. The pointer is
    // dereferenced and must not be null.
    if (*c.call) {
        EXPECT_EQ(log, (CallLog{c.call}));
    } else {
        EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    }
    // Walks the panels by number, which relies on the PANEL values running from 0 to PANELS - 1.
    // Exactly one may be in front, visible and touchable; a hidden list that still took touches
    // would scroll unseen.
    for (int panel = 0; panel < ShopLayer::PANELS; ++panel) {
        SCOPED_TRACE(panel);
        const auto p = static_cast<ShopLayer::PANEL>(panel);
        EXPECT_EQ(shop->getPanel(p)->getZOrder(), panel == c.panel ? 1 : 0);
        EXPECT_EQ(shop->getList(p)->isVisible(), panel == c.panel);
        EXPECT_EQ(shop->getScrollView(p)->isTouchEnabled(), panel == c.panel);
    }
    // The gold ticket tab swaps the diamond box for the ticket box. The other three tabs show the
    // diamond box.
    const bool tickets = c.panel == ShopLayer::PANEL_GOLD_TICKET;
    EXPECT_EQ(shop->getDiamondBox()->isVisible(), !tickets);
    EXPECT_EQ(shop->getTicketBox()->isVisible(), tickets);
    PackageScreen::savePicture(std::string("shop_tab_") + c.name);

    closeShop();
    EXPECT_EQ(shop->getFocusTab(), c.tag);
    log.clear();
    openShop();
    EXPECT_EQ(shop->getPanel(c.panel)->getZOrder(), 1);
    EXPECT_EQ(shop->getDiamondBox()->isVisible(), !tickets);
    // On reopening, the remembered tab is selected before the slide ends, so its call precedes
    // "opened". Interior gives "switchItemTab", "opened"; Fish gives "opened" alone.
    CallLog expected;
    if (*c.call) expected.push_back(c.call);
    expected.push_back("opened");
    EXPECT_EQ(log, expected);

    shop->resetFocusTab();
    closeShop();  // the close remembers the tab shown again
    EXPECT_EQ(shop->getFocusTab(), c.tag);
    // With the shop closed, nothing writes the tab back, so this reset lasts and the next opening
    // falls back to the fish panel. The earlier reset, made while the shop was open, was
    // overwritten by the close.
    shop->resetFocusTab();
    openShop();
    EXPECT_EQ(shop->getPanel(ShopLayer::PANEL_FISH)->getZOrder(), 1);
}

INSTANTIATE_TEST_SUITE_P(Tabs, ShopTabTest,
                         ::testing::Values(TabCase{"Fish", ShopLayer::PANEL_FISH, 100, ""},
                                           TabCase{"Interior", ShopLayer::PANEL_ITEM, 101, "switchItemTab"},
                                           TabCase{"Experience", ShopLayer::PANEL_EXP, 102, ""},
                                           TabCase{"GoldTickets", ShopLayer::PANEL_GOLD_TICKET, 106,
                                                   "switchGoldFishTab"}),
                         [](const ::testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(ShopScreenTest, ScrollOffsetsAreRememberedUntilReset) {
    openShop();
    for (int panel = 0; panel < ShopLayer::PANELS; ++panel) {
        // kNoOffset in x marks a panel with nothing remembered yet. Before the first close this
        // holds for all of them.
        EXPECT_EQ(shop->getRememberedOffset(static_cast<ShopLayer::PANEL>(panel)).x, ShopLayer::kNoOffset);
    }
    engine::ScrollView* fishView = shop->getScrollView(ShopLayer::PANEL_FISH);
    // Read after the opening because it is the position a list takes with no remembered offset.
    // The last check compares against it.
    const engine::Vec2 top = fishView->getContentOffset();
    const engine::Vec2 moved(0, top.y + 40);
    fishView->setContentOffset(moved);
    closeShop();
    EXPECT_EQ(shop->getRememberedOffset(ShopLayer::PANEL_FISH), moved);
    openShop();
    EXPECT_EQ(shop->getScrollView(ShopLayer::PANEL_FISH)->getContentOffset(), moved);
    closeShop();

    // The reset comes after the close, since closing stores the current offset and would bring the
    // moved one back.
    shop->resetAllScrollViewContentOffset();
    EXPECT_EQ(shop->getRememberedOffset(ShopLayer::PANEL_FISH).x, ShopLayer::kNoOffset);
    openShop();
    EXPECT_EQ(shop->getScrollView(ShopLayer::PANEL_FISH)->getContentOffset(), top);
}

TEST_F(ShopScreenTest, RowsOutsideTheBandAreHidden) {
    openShop();
    AppList* list = shop->getList(ShopLayer::PANEL_FISH);
    engine::ScrollView* view = shop->getScrollView(ShopLayer::PANEL_FISH);
    struct Row {
        const char* name;
        float worldY;
        bool shown;
    };
    // The band limits are world heights, and worldY below is the centre of a row 40 high. At top +
    // 21 the lower edge is 1 above the band, so the row is hidden; at top + 19 it reaches 1 inside
    // and shows. At bottom - 20 the upper edge just touches the limit and still counts as shown;
    // at bottom - 21 it does not.
    const float top = shop->getBandTop();
    const float bottom = shop->getBandBottom();
    const float h = 40;
    const Row rows[] = {
        {"well inside", (top + bottom) / 2, true},
        {"lower half above the top", top + h / 2 + 1, false},
        {"straddling the top", top + h / 2 - 1, true},
        {"upper edge on the bottom", bottom - h / 2, true},
        {"wholly below the bottom", bottom - h / 2 - 1, false},
    };
    std::vector<engine::Sprite*> sprites;
    for (const Row& row : rows) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setContentSize(engine::Size(40, h));
        // Converting from world to list space keeps the row at its intended height whatever the
        // list's scroll position is.
        sprite->setPosition(list->convertToNodeSpace(engine::Vec2(100, row.worldY)));
        // Starts each row in the opposite state, so the check passes only if the scroll handler
        // really sets the visibility both ways.
        sprite->setVisible(!row.shown);
        list->addChild(sprite);
        sprites.push_back(sprite);
    }
    shop->scrollViewDidScroll(view);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(sprites[i]->isVisible(), rows[i].shown);
    }
}

TEST_F(ShopScreenTest, CoinFishIsBoughtAtOnceAndTheShopClosesWithTheNewFish) {
    openShop();
    // The answer is registered before the purchase, so it is ready when deliver() runs the
    // request.
    answer("fish_insert", std::string(R"({"exception":0,"gold":4980,)") + kFishRecord + "}");
    log.clear();
    shop->desideBuyFishes(1, 2);
    deliver();
    ASSERT_FALSE(httpsServer->requests().empty());
    const auto sent = httpsServer->requests().back();
    EXPECT_EQ(sent.field("page"), "fish_insert");
    EXPECT_EQ(sent.field("fish_no"), "1");
    // Price and count travel separately: two fish at 10 are sent as 10 and 2, not as 20.
    EXPECT_EQ(sent.field("spend_gold"), "10");  // the unit price
    EXPECT_EQ(sent.field("spend_diamond"), "0");
    EXPECT_EQ(sent.field("buy_count"), "2");
    EXPECT_EQ(sent.field("c_w_b_i"), "1");
    slide();
    EXPECT_TRUE(logHas(log, "beginClose"));
    // The number follows the fish the answer brought, not the count asked for: two were ordered,
    // one record came back. The diamond purchase below, answered without a record, ends with 0.
    EXPECT_EQ(log.back(), "closedByFish:1");
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getGold(), 4980);
    EXPECT_EQ(current()->getFishHolderCount(), 1);
    EXPECT_FALSE(shop->isVisible());
}

TEST_F(ShopScreenTest, CoinItemIsAddedToTheAquariumAfterTheClose) {
    openShop();
    answer("item_insert", std::string(R"({"exception":0,"gold":4900,)") + kItemRecord + "}");
    shop->desideBuyItems(1, 1);
    deliver();
    const auto sent = httpsServer->requests().back();
    EXPECT_EQ(sent.field("page"), "item_insert");
    EXPECT_EQ(sent.field("spend_gold"), std::to_string(Item::buyPrice(1)));
    EXPECT_EQ(current()->getItemHolderCount(), 0);  // only after the slide-out
    slide();
    EXPECT_EQ(log.back(), "closedByItem:1");
    EXPECT_EQ(current()->getItemHolderCount(), 1);
}

TEST_F(ShopScreenTest, DiamondFishWaitsInTheCartForTheConfirmation) {
    // Fish 3 must cost diamonds and no coins. With a coin price the test would not be sure to take
    // the path through the confirmation.
    ASSERT_EQ(Fish::buyPrice(3), 0);
    ASSERT_GT(Fish::buyDiamond(3), 0);
    openShop();
    log.clear();
    shop->desideBuyFishes(3, 2);
    EXPECT_EQ(log, (CallLog{"confirmDiamondFish:3x2"}));
    ASSERT_NE(shop->getFishList()->getCart(), nullptr);
    EXPECT_EQ(shop->getFishList()->getCart()->getCount(), 2);
    // Until the dialog is agreed to, the order exists only in the cart and the server has heard
    // nothing.
    EXPECT_TRUE(httpsServer->requests().empty());

    ASSERT_EQ(home.confirmTarget, shop);
    // The dialog's no: the shop's own cancel, called as the dialog would.
    press(home.confirmCancel, &ShopLayer::useDiamondCancel);
    EXPECT_NE(shop->getFishList()->getCart(), nullptr);  // a cancel keeps the cart

    answer("fish_insert", R"({"exception":0,"diamond":28})");
    press(home.confirmOk, &ShopLayer::useDiamondFishAgree);
    // Agreeing empties the cart straight away, before deliver() has brought the answer.
    EXPECT_EQ(shop->getFishList()->getCart(), nullptr);
    deliver();
    const auto sent = httpsServer->requests().back();
    EXPECT_EQ(sent.field("fish_no"), "3");
    EXPECT_EQ(sent.field("spend_gold"), "0");
    EXPECT_EQ(sent.field("spend_diamond"), std::to_string(Fish::buyDiamond(3)));
    EXPECT_EQ(sent.field("buy_count"), "2");
    slide();
    EXPECT_EQ(log.back(), "closedByFish:0");
}

TEST_F(ShopScreenTest, CancelledDiamondItemTellsTheScene) {
    Item::ITEM_TYPE diamondItem = 0;
    // Takes the first type from 1 to 399 with a diamond price, so the test is not tied to one item
    // number. Type 0 stands for none found and stops the test at the assertion.
    for (int type = 1; type < 400 && !diamondItem; ++type) {
        if (Item::buyDiamond(type) > 0) diamondItem = type;
    }
    ASSERT_GT(diamondItem, 0);
    openShop();
    log.clear();
    shop->desideBuyItems(diamondItem, 1);
    EXPECT_EQ(log, (CallLog{"confirmDiamondItem:" + std::to_string(diamondItem) + "x1"}));
    // Items have a cancel callback of their own, which reports to the delegate. As with fish, the
    // cart survives it.
    press(home.confirmCancel, &ShopLayer::useDiamondCancelForItem);
    EXPECT_EQ(log.back(), "cancelForItem");
    EXPECT_NE(shop->getItemList()->getCart(), nullptr);
}

TEST_F(ShopScreenTest, CoinHelpOnlyForAnEmptyAquariumShortOfCoins) {
    JsonMap poor = testsupport::answer(R"({"gold":5})");
    // The low balance has to be saved before the shop opens, because the opening itself triggers
    // the help request.
    GameCore::sharedGameCore()->getPlayer()->save(poor);
    answer("help_gold", R"({"exception":0,"gold":300})");
    openShop();
    deliver();
    ASSERT_FALSE(httpsServer->requests().empty());
    EXPECT_EQ(httpsServer->requests().back().field("page"), "help_gold");
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getGold(), 300);
    // The expected message is built from the same language text, filled with the 300 coins of the
    // answer.
    char expected[128];
    std::snprintf(expected, sizeof expected, Language::lan(37), 300);
    EXPECT_TRUE(logHas(log, std::string("message:") + expected)) << ::testing::PrintToString(log);
}

TEST_F(ShopScreenTest, NoCoinHelpWhenTheAquariumHoldsAnItem) {
    GameCore::sharedGameCore()->getPlayer()->save(testsupport::answer(R"({"gold":5})"));
    engine::Array* items = ItemFactory::createRowset(1, testsupport::answer(std::string("{") + kItemRecord + "}"));
    ASSERT_EQ(items->count(), 1u);
    // The player is as poor as in the previous test; the item put into the aquarium is what must
    // hold the request back.
    current()->addItem(static_cast<Item*>(items->objectAtIndex(0)));
    openShop();
    // Gives a request a few frames to go out; checking straight after the opening could pass too
    // early.
    PackageScreen::stepFrames(5);
    EXPECT_TRUE(httpsServer->requests().empty());
}

}  // namespace
}  // namespace shoptest
