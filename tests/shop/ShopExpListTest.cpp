// The shop's experience list: the seven packs top to bottom, the buy checks
// in their order, and the purchase from the confirmation to the close.
#include <algorithm>

#include "ShopFixture.h"
#include "Util/Language.h"
#include "engine/draw/SpriteBatchNode.h"
#include "shop/ExpShopListBoard.h"

namespace shoptest {
namespace {

using ShopExpListTest = ShopTest;

MenuButton* packButton(ExpListLayer* list, int pack) { return buttonTagged(list, pack); }

// The batch may hold children other than rows, so the cast filters them. The rows come back sorted
// by height, so element 0 is the lowest row on the screen.
std::vector<ExpShopListBoard*> rowsBottomUp(ExpListLayer* list) {
    std::vector<ExpShopListBoard*> rows;
    const engine::Array* children = list->getRowsBatch()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* row = dynamic_cast<ExpShopListBoard*>(children->objectAtIndex(i))) rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(),
              [](ExpShopListBoard* a, ExpShopListBoard* b) { return a->getPositionY() < b->getPositionY(); });
    return rows;
}

// The shop must be open already. A failed assertion here leaves only this helper, so the calling
// test still runs on.
void showExpTab(ShopLayer* shop) {
    PackageScreen::tapOn(shop->getTab(ShopLayer::PANEL_EXP));
    ASSERT_TRUE(shop->getExpList()->isVisible());
}

// The visible band starts at the top row; the lower rows are scrolled into view before their tap.
void bringIntoView(ShopLayer* shop, MenuButton* button) {
    engine::ScrollView* view = shop->getScrollView(ShopLayer::PANEL_EXP);
    ExpListLayer* list = shop->getExpList();
    // Each pass measures the button again after the last move. The 20 tries keep the loop from
    // hanging. If none brings the button into the band, the helper returns without a failure, and
    // the caller's check of the log is what shows it.
    for (int tries = 0; tries < 20; ++tries) {
        // The button's position is relative to its row, so the row converts it to world
        // coordinates, the ones the list's top and bottom are compared in.
        const float y = button->getParent()->convertToWorldSpace(button->getPosition()).y;
        const float middle = (list->getTopY() + list->getBottomY()) / 2;
        if (y < list->getTopY() - 60 && y > list->getBottomY() + 60) break;
        // The offset grows by the distance still missing: a button at 100 with the middle at 400
        // moves the content up by 300.
        view->setContentOffset(engine::Vec2(0, view->getContentOffset().y + (middle - y)));
        shop->scrollViewDidScroll(view);
    }
}

TEST_F(ShopExpListTest, PackTableAndItsEdges) {
    const int experience[] = {200, 650, 1150, 2500, 15000, 80000, 300000};
    const int diamonds[] = {1, 3, 5, 10, 50, 200, 500};
    for (int pack = 1; pack <= 7; ++pack) {
        SCOPED_TRACE(pack);
        EXPECT_EQ(ExpShopListBoard::expValue(pack), experience[pack - 1]);
        EXPECT_EQ(ExpShopListBoard::expPrice(pack), diamonds[pack - 1]);
    }
    // Packs count from 1, so 0 and 8 are the nearest misses on both sides. An unknown pack gives
    // no experience and costs 9999, far above the dearest real price of 500.
    for (int outside : {0, 8, -1}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(ExpShopListBoard::expValue(outside), 0);
        EXPECT_EQ(ExpShopListBoard::expPrice(outside), 9999);
    }
}

TEST_F(ShopExpListTest, PackOneIsTheTopRowAndPackSevenTheBottomOne) {
    openShop();
    showExpTab(shop);
    PackageScreen::savePicture("shop_exp_tab");
    ExpListLayer* list = shop->getExpList();
    const std::vector<ExpShopListBoard*> rows = rowsBottomUp(list);
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Index 0 is the lowest row and must be pack 7; index 6 is the highest and must be pack 1.
        EXPECT_EQ(rows[i]->getNo(), 7 - static_cast<int>(i));
        EXPECT_EQ(rows[i]->getTag(), ShopListBoard::kRowTag);
        EXPECT_TRUE(rows[i]->isUnlock());
        EXPECT_EQ(rows[i]->getNewSprite(), nullptr);
        ASSERT_NE(packButton(list, rows[i]->getNo()), nullptr);
        EXPECT_EQ(packButton(list, rows[i]->getNo())->getParent(), rows[i]);
    }
    // Rows overlap by their shadow, so the list is shorter than seven rows.
    const float rowHeight = rows[0]->getContentSize().height;
    EXPECT_GT(list->getListContentSize().height, 6 * rowHeight);
    EXPECT_LT(list->getListContentSize().height, 7 * rowHeight);
    // Icon backs, icons and captions drew from their sheets: one of each per row.
    EXPECT_EQ(list->getIconsBatch()->getChildrenCount(), 14u);
}

// One tap on a pack's button: the balance saved before it, whether the player stands at the top
// level, and the single log entry that must follow.
struct ExpBuyCase {
    const char* name;
    int pack;
    int diamonds;
    bool topLevel;
    const char* heard;  // "message:<id>" or the confirmation asked for
};

class ShopExpBuyTest : public ShopTest, public ::testing::WithParamInterface<ExpBuyCase> {};

TEST_P(ShopExpBuyTest, ChecksRunInOrderWithTheirMessages) {
    const ExpBuyCase& c = GetParam();
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // The level comes first because reachTopLevel() runs initPlayerData() again. Saving the
    // diamonds afterwards makes sure that the case's balance is the one in force.
    if (c.topLevel) {
        reachTopLevel();
        ASSERT_EQ(player->getLevel(), 450);
    }
    player->save(testsupport::answer("{\"diamond\":" + std::to_string(c.diamonds) + "}"));
    ASSERT_EQ(player->getDiamond(), c.diamonds);
    openShop();
    showExpTab(shop);
    ExpListLayer* list = shop->getExpList();
    MenuButton* button = packButton(list, c.pack);
    ASSERT_NE(button, nullptr);
    bringIntoView(shop, button);
    // Opening the shop and changing the tab may log calls of their own; clearing here leaves just
    // what the tap causes.
    log.clear();
    PackageScreen::tapOn(button);
    std::string expected = c.heard;
    if (expected == "message:36") expected = std::string("message:") + Language::lan(36);
    if (expected == "message:4") expected = std::string("message:") + Language::lan(4);
    EXPECT_EQ(log, (CallLog{expected}));
    // Searching backwards from position 0 makes this a "starts with" test. The cart holds the
    // pack's number once a confirmation is asked for, and 0 when a check stopped the purchase.
    const bool confirmed = expected.rfind("confirmDiamondExp", 0) == 0;
    EXPECT_EQ(list->getCart(), confirmed ? c.pack : 0);
    EXPECT_TRUE(httpsServer->requests().empty());
}

// Pack 7 with 0 diamonds at the top level must give message 36, not 4, which proves that the level
// is checked before the money. Pack 4 costs 10, so 9 is refused and exactly 10 is enough.
INSTANTIATE_TEST_SUITE_P(
    Packs, ShopExpBuyTest,
    ::testing::Values(ExpBuyCase{"TopLevelWithDiamonds", 1, 900, true, "message:36"},
                      ExpBuyCase{"TopLevelWithoutDiamonds", 7, 0, true, "message:36"},
                      ExpBuyCase{"OneDiamondShort", 4, 9, false, "message:4"},
                      ExpBuyCase{"ExactPrice", 4, 10, false, "confirmDiamondExp:4"},
                      ExpBuyCase{"BottomPack", 7, 500, false, "confirmDiamondExp:7"},
                      ExpBuyCase{"TopPack", 1, 1, false, "confirmDiamondExp:1"}),
    [](const ::testing::TestParamInfo<ExpBuyCase>& info) { return std::string(info.param.name); });

TEST_F(ShopExpListTest, ReleaseOutsideTheListWindowIsIgnored) {
    openShop();
    showExpTab(shop);
    ExpListLayer* list = shop->getExpList();
    MenuButton* button = packButton(list, 1);
    engine::ScrollView* view = shop->getScrollView(ShopLayer::PANEL_EXP);
    view->setContentOffset(engine::Vec2(0, view->getContentOffset().y + 400));
    log.clear();
    // The handler is called directly instead of through a tap, so it is the list itself that must
    // notice the button has left its window.
    list->delegateClickedMenuButton(button);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    EXPECT_EQ(list->getCart(), 0);
}

// One server answer to the same purchase, with the closing call that must end the log and whether
// the level-up board is shown before it.
struct ExpAnswerCase {
    const char* name;
    const char* body;
    const char* closed;
    bool levelupBoard;
};

class ShopExpPurchaseTest : public ShopTest, public ::testing::WithParamInterface<ExpAnswerCase> {};

TEST_P(ShopExpPurchaseTest, ConfirmedPackIsSentAndItsAnswerTakenIn) {
    const ExpAnswerCase& c = GetParam();
    openShop();
    showExpTab(shop);
    MenuButton* button = packButton(shop->getExpList(), 3);
    bringIntoView(shop, button);
    log.clear();
    PackageScreen::tapOn(button);
    ASSERT_EQ(log, (CallLog{"confirmDiamondExp:3"}));
    ASSERT_EQ(home.confirmTarget, shop);
    // Earlier steps may have reported scores already, so the test compares the growth of this
    // count and not its total.
    const std::size_t scoresBefore = PackageScreen::hostCalls("NativeCodeLauncher.reportScore").size();

    // The answer is put in place before the press that starts the purchase, and deliver() comes
    // after it.
    answer("exp_insert", c.body);
    press(home.confirmOk, &ShopLayer::useDiamondExpAgree);
    deliver();
    ASSERT_FALSE(httpsServer->requests().empty());
    const auto sent = httpsServer->requests().back();
    EXPECT_EQ(sent.field("page"), "exp_insert");
    EXPECT_EQ(sent.field("buy_exp_no"), "3");
    EXPECT_EQ(sent.field("spend_gold"), "0");
    EXPECT_EQ(sent.field("spend_diamond"), "5");
    slide();
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // The fixture's player starts with 30 diamonds and 620 experience. Pack 3 costs 5 and gives
    // 1150, hence 25 and 1770, the same totals that both answers carry.
    EXPECT_EQ(player->getDiamond(), 25);
    EXPECT_EQ(player->getTotalExperience(), 1770);
    // The board may stand anywhere in the log, but the closing call must be the last entry, so the
    // board comes before the close.
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("levelupBoard")), c.levelupBoard ? 1 : 0);
    EXPECT_EQ(log.back(), c.closed);
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(PackageScreen::hostCalls("NativeCodeLauncher.reportScore").size(), scoresBefore + 1);
}

// Both answers carry the same totals. Only the second has challenge_levelup and the room counts,
// and with them the board and the other closing call are expected.
INSTANTIATE_TEST_SUITE_P(
    Answers, ShopExpPurchaseTest,
    ::testing::Values(ExpAnswerCase{"SameLevel", R"({"exception":0,"diamond":25,"total_experience":1770})",
                                    "closedByExp", false},
                      ExpAnswerCase{"AcrossALevelLine",
                                    R"({"exception":0,"diamond":25,"total_experience":1770,"challenge_levelup":1,)"
                                    R"("fish_count":22,"add_fish_count":0,"item_count":22,"add_item_count":0})",
                                    "closedByExpLevelup", true}),
    [](const ::testing::TestParamInfo<ExpAnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shoptest
