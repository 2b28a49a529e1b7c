// The shop's gold-ticket list: the order of its rows, the buy checks in their
// order, the confirmation routing and the one-piece purchase sent to the server.
#include <cstdio>

#include "ShopFixture.h"
#include "Util/Language.h"
#include "engine/draw/SpriteBatchNode.h"
#include "network/ResourceManager.h"
#include "shop/GoldTicketBoard.h"
#include "shop/GoldTicketListLayer.h"
#include "shop/ShopDefine.h"

namespace shoptest {
namespace {

// Helpers that bring the player and the shop into a known state. Row locks are settled when the
// list opens, so a test that needs high-level rows calls reachTopLevel() before opening the shop.
class GoldTicketListTest : public ShopTest {
protected:
    GoldTicketListLayer* list() { return shop->getGoldTicketList(); }

    // Clears the log last, so that a test can compare the whole log with what its own tap caused.
    void openGoldTab() {
        openShop();
        PackageScreen::tapOn(shop->getTab(ShopLayer::PANEL_GOLD_TICKET));
        PackageScreen::stepFrames(2);
        log.clear();
    }

    // Sets the balance by saving a server-style answer that carries only the gold_ticket field.
    static void giveTickets(int tickets) {
        GameCore::sharedGameCore()->getPlayer()->save(
            testsupport::answer("{\"gold_ticket\":" + std::to_string(tickets) + "}"));
    }

    // Fills the current aquarium's fish holder to the player's limit.
    static void fillFishHolder() {
        // Reads the limit from the player instead of fixing a number, so the holder is exactly
        // full whatever the limit is.
        const int limit = GameCore::sharedGameCore()->getPlayer()->fishHolderCount();
        std::string records = "{";
        for (int i = 0; i < limit; ++i) {
            char record[512];
            // Each record gets its own key and fish_id, and a comma goes before all but the first:
            // fish_0 with id 900, then fish_1 with id 901. snprintf would cut a record longer than
            // the buffer and spoil the JSON, so enlarge the buffer if many fields are added.
            std::snprintf(record, sizeof record,
                          "%s\"fish_%d\":{\"c_w_b_i\":1,\"fish_id\":%d,\"fish_no\":1,\"fish_buy_timestamp\":1700000000,"
                          "\"fish_rank\":0,\"kind_type\":0,\"fish_hungry_percent_update_timestamp\":1700000000,"
                          "\"fish_hungry_percent\":50,\"fish_full_grown\":0,\"fish_full_grown_timestamp\":9999999999,"
                          "\"fish_shortest_born_timestamp\":9999999999,\"fish_born_step\":0,\"fish_lock\":0,"
                          "\"fish_scale_type\":0}",
                          i ? "," : "", i, 900 + i);
            records += record;
        }
        current()->convertFish(testsupport::answer(records + "}"));
    }
};

TEST_F(GoldTicketListTest, OrderHoldsTheSixtyNineGoodsWithinTheirCatalogues) {
    const std::vector<int> order = ShopDefine::sharedInstance()->getGoldItemOrder();
    ASSERT_EQ(order.size(), 69u);
    EXPECT_EQ(order.front(), 100001);
    EXPECT_EQ(order[17], 500166);
    EXPECT_EQ(order.back(), 100108);
    int items = 0;
    for (int code : order) {
        SCOPED_TRACE(code);
        // Codes below kItemCodeBase are fish, the others items; subtracting the base gives the
        // type. A ticket price above 0 shows that the type is sold for tickets.
        if (code < ShopDefine::kItemCodeBase) {
            EXPECT_GT(Fish::buyGoldTicket(code - ShopDefine::kFishCodeBase), 0);
        } else {
            ++items;
            EXPECT_GT(Item::buyGoldTicket(code - ShopDefine::kItemCodeBase), 0);
        }
    }
    // Four items leave 65 fish among the 69 codes.
    EXPECT_EQ(items, 4);
    // A copy: changing it leaves the order alone.
    std::vector<int> copy = ShopDefine::sharedInstance()->getGoldItemOrder();
    copy[0] = 0;
    // Positions count from 1, and those outside 1..69 give 0 instead of a code.
    EXPECT_EQ(GoldTicketListLayer::_orderby(1), 100001);
    EXPECT_EQ(GoldTicketListLayer::_orderby(69), 100108);
    EXPECT_EQ(GoldTicketListLayer::_orderby(0), 0);
    EXPECT_EQ(GoldTicketListLayer::_orderby(70), 0);
}

TEST_F(GoldTicketListTest, RowsRunFromTheFirstCodeOnTopToTheLastAtTheBottom) {
    reachTopLevel();
    openGoldTab();
    PackageScreen::savePicture("shop_gold_ticket_list");
    const engine::Array* rows = list()->getRowsBatch()->getChildren();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->count(), 69u);
    float previousY = -1.f;
    for (unsigned i = 0; i < rows->count(); ++i) {
        auto* row = dynamic_cast<GoldTicketBoard*>(rows->objectAtIndex(i));
        ASSERT_NE(row, nullptr);
        // Children run from the bottom row up, the reverse of the order: i = 0 pairs with position
        // 69 (code 100108), i = 68 with position 1 (code 100001).
        const int code = GoldTicketListLayer::_orderby(69 - static_cast<int>(i));
        SCOPED_TRACE(code);
        EXPECT_EQ(row->getMode(), code < ShopDefine::kItemCodeBase ? GoldTicketBoard::MODE_FISH
                                                                     : GoldTicketBoard::MODE_ITEM);
        // The remainder strips the base of either kind: 500166 becomes type 166.
        EXPECT_EQ(row->getType(), code % 100000);
        EXPECT_GT(row->getPositionY(), previousY);
        previousY = row->getPositionY();
        EXPECT_TRUE(row->isUnlock());
        EXPECT_NE(row->getMenuButton(), nullptr);
    }
    // Every icon found its picture: fish in the gold sheet, items in the gold sheet or on the list.
    EXPECT_GE(list()->getIconsBatch()->getChildren()->count(), 65u);
}

TEST_F(GoldTicketListTest, LockedRowsUnlockAtTheNextOpeningOnceTheLevelIsReached) {
    openShop();
    GoldTicketBoard* mola = list()->findBoard(GoldTicketBoard::MODE_ITEM, 168);
    ASSERT_NE(mola, nullptr);
    // Guards the premise: if the player already had the level, the row would not be locked and the
    // checks below would mean nothing.
    ASSERT_LT(GameCore::sharedGameCore()->getPlayer()->getLevel(), Item::buyPossibleLevel(168));
    EXPECT_FALSE(mola->isUnlock());
    EXPECT_EQ(mola->getMenuButton(), nullptr);
    EXPECT_NE(mola->getLockSprite(), nullptr);
    ASSERT_NE(mola->getUnlockLevelAtlas(), nullptr);
    reachTopLevel();
    // Repeats the opening step without closing the shop. The row found earlier is kept, so this
    // also shows that the board is updated in place.
    list()->willOpen();
    EXPECT_TRUE(mola->isUnlock());
    EXPECT_EQ(mola->getLockSprite(), nullptr);
    EXPECT_EQ(mola->getUnlockLevelAtlas(), nullptr);
    ASSERT_NE(mola->getMenuButton(), nullptr);
    // The new button must be entered in the list's own button list as well as set on the row.
    EXPECT_TRUE(list()->getMenuButtonList()->containsObject(mola->getMenuButton()));
    EXPECT_NE(mola->getNewSprite(), nullptr);
}

struct CheckCase {
    const char* name;
    int tickets;
    bool fullHolder;
    std::string expected;  // the one call or message the tap gives
};

// Builds the expected text from the live player, so it can only be called inside a running test. A
// level above 0 is put into text 31; otherwise text 32 is used as it stands.
std::string fullHolderMessage() {
    const int level = GameCore::sharedGameCore()->getPlayer()->confirmFishHolderCountUpLevel();
    if (level <= 0) return std::string("message:") + Language::lan(32);
    char text[256];
    std::snprintf(text, sizeof text, Language::lan(31), level);
    return std::string("message:") + text;
}

class GoldTicketCheckTest : public GoldTicketListTest, public ::testing::WithParamInterface<CheckCase> {};

// The third case has both a full holder and no tickets, and expects the holder message alone,
// which pins the holder check before the ticket check.
TEST_P(GoldTicketCheckTest, TapOnTheTopRowRunsTheChecksInOrder) {
    const CheckCase& c = GetParam();
    giveTickets(c.tickets);
    if (c.fullHolder) fillFishHolder();
    openGoldTab();
    GoldTicketBoard* top = list()->findBoard(GoldTicketBoard::MODE_FISH, 1);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->getMenuButton(), nullptr);
    PackageScreen::tapOn(top->getMenuButton());
    // The full-holder case ignores its own expected field, because its message depends on the
    // player's level.
    const std::string expected = c.fullHolder ? fullHolderMessage() : c.expected;
    EXPECT_EQ(log, (CallLog{expected}));
    // rfind with position 0 is a prefix test: a cart exists exactly when the tap led to a
    // confirmation.
    EXPECT_EQ(list()->getCart() != nullptr, expected.rfind("confirm", 0) == 0);
    EXPECT_TRUE(httpsServer->requests().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, GoldTicketCheckTest,
    ::testing::Values(CheckCase{"EnoughTickets", 1000, false, "confirmGoldTicket:0:1"},
                      CheckCase{"TooFewTickets", 0, false, std::string("message:") + Language::lan(104)},
                      CheckCase{"FullHolderBeforeTickets", 0, true, "holder"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// Walks one purchase from tap to closing: confirmation, cancel, agreement, request, then the
// player's new state.
TEST_F(GoldTicketListTest, ConfirmedFishIsOneGoldPieceAndEntersTheGoldHistory) {
    // The gold kind's sheet as the image downloader would have stored it.
    const char* sheet = FishSpriteFrameManager::getPngName(1, 0, 1);
    // Overwriting matters when an earlier run left the file there; without it copy_file would
    // throw.
    std::filesystem::copy_file(std::string(REPO_SOURCE_DIR "/Resources/images/common/hd/fish/") + sheet,
                               ResourceManager::getImagePath(ResourceHttpRequest::RESOURCE_TYPE_FISH, sheet),
                               std::filesystem::copy_options::overwrite_existing);
    giveTickets(1000);
    openGoldTab();
    GoldTicketBoard* top = list()->findBoard(GoldTicketBoard::MODE_FISH, 1);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->getNewSprite(), nullptr);
    PackageScreen::tapOn(top->getMenuButton());
    ASSERT_EQ(log, (CallLog{"confirmGoldTicket:0:1"}));
    ASSERT_EQ(home.confirmTarget, shop);
    // Cancelling sends nothing, yet it keeps the cart: the agreement further down buys the same
    // fish without a second tap.
    press(home.confirmCancel, &ShopLayer::useDiamondCancel);
    EXPECT_TRUE(httpsServer->requests().empty());

    std::string record = kFishRecord;
    // 13 is the length of "kind_type":0 with its quotes. If kFishRecord lost that text, find would
    // return npos and replace would throw.
    record.replace(record.find("\"kind_type\":0"), 13, "\"kind_type\":1");
    // The reply is set up before the agreement, with the balance that remains after the price and
    // the fish as gold kind.
    answer("fish_insert", std::string(R"({"exception":0,"gold_ticket":)") +
                              std::to_string(1000 - Fish::buyGoldTicket(1)) + "," + record + "}");
    press(home.confirmOk, &ShopLayer::useGoldTicketAgree);
    EXPECT_NE(list()->getCart(), nullptr);  // left in place
    deliver();
    // Must be fatal, since back() on an empty list is undefined.
    ASSERT_FALSE(httpsServer->requests().empty());
    const auto sent = httpsServer->requests().back();
    EXPECT_EQ(sent.field("page"), "fish_insert");
    EXPECT_EQ(sent.field("fish_no"), "1");
    EXPECT_EQ(sent.field("kind_type"), "1");
    // Coins and diamonds stay at 0; the price travels only in spend_gold_ticket.
    EXPECT_EQ(sent.field("spend_gold"), "0");
    EXPECT_EQ(sent.field("spend_diamond"), "0");
    EXPECT_EQ(sent.field("spend_gold_ticket"), std::to_string(Fish::buyGoldTicket(1)));
    EXPECT_EQ(sent.field("buy_count"), "1");
    EXPECT_EQ(top->getNewSprite(), nullptr);
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // Gold and coin purchases have separate histories, so buying the gold kind must not mark the
    // ordinary fish as bought.
    EXPECT_TRUE(player->checkHistoryBoughtFishG(1));
    EXPECT_FALSE(player->checkHistoryBoughtFish(1));  // the coin list keeps its marker
    EXPECT_EQ(player->getGoldTicket(), 1000 - Fish::buyGoldTicket(1));
    slide();
    EXPECT_EQ(log.back(), "closedByFish:1");
}

// The item counterpart of the fish purchase. It calls the list's click handler directly, so the
// gold tab need not be opened.
TEST_F(GoldTicketListTest, ConfirmedItemIsSentWithItsTicketPrice) {
    reachTopLevel();
    giveTickets(1000);
    openShop();
    GoldTicketBoard* figure = list()->findBoard(GoldTicketBoard::MODE_ITEM, 166);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(figure->getMenuButton(), nullptr);
    // The row lies below the visible band: its button is only reached by the list's own check.
    list()->setTopY(1e6f);
    list()->setBottomY(-1e6f);
    log.clear();
    list()->delegateClickedMenuButton(figure->getMenuButton());
    // The first number tells the kind, 0 for a fish and 1 for an item; the second is the type.
    ASSERT_EQ(log, (CallLog{"confirmGoldTicket:1:166"}));
    answer("item_insert", R"({"exception":0,"item_0":{"c_w_b_i":1,"item_id":61,"item_no":166,"item_x":0,)"
                          R"("item_y":0,"item_z":0,"item_scale_type":3,"item_flip_x":0}})");
    press(home.confirmOk, &ShopLayer::useGoldTicketAgree);
    deliver();
    const auto sent = httpsServer->requests().back();
    EXPECT_EQ(sent.field("page"), "item_insert");
    EXPECT_EQ(sent.field("item_no"), "166");
    EXPECT_EQ(sent.field("spend_gold_ticket"), std::to_string(Item::buyGoldTicket(166)));
    EXPECT_EQ(sent.field("buy_count"), "1");
    EXPECT_TRUE(GameCore::sharedGameCore()->getPlayer()->checkHistoryBoughtItemG(166));
    slide();
    EXPECT_EQ(log.back(), "closedByItem:1");
}

}  // namespace
}  // namespace shoptest
