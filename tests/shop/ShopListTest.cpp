// The shop's fish and interior lists: the packaged lists of types, the rows
// with their locks and "new" markers, the buy checks in their order, the
// tutorial's local purchase and the markers a first purchase removes.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>

#include "ShopFixture.h"
#include "Util/Language.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/CampaignManager.h"
#include "shop/ShopListBoard.h"

namespace shoptest {
namespace {

using ShopListTest = ShopTest;

MenuButton* buyButton(ShopGoodsList* list, int type) { return buttonTagged(list, type); }

// Finds locked rows as well, because it goes by the row's type and not by a button, which a locked
// row lacks. Null when the type has no row.
ShopListBoard* rowOf(ShopGoodsList* list, int type) {
    const engine::Array* rows = list->getRowsBatch()->getChildren();
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* row = dynamic_cast<ShopListBoard*>(rows->objectAtIndex(i));
        if (row && row->goodType() == type) return row;
    }
    return nullptr;
}

// True when an entry starts with "buyFishes", the call that a purchase outside the tutorial makes
// after its checks.
bool logHasCountBoard(const CallLog& log) {
    return std::any_of(log.begin(), log.end(), [](const std::string& e) { return e.rfind("buyFishes", 0) == 0; });
}

// Puts the value into the language text with that id, which must have a place for one integer.
// Text beyond 255 characters is cut off.
std::string formatted(int id, int value) {
    char text[256];
    std::snprintf(text, sizeof text, Language::lan(id), value);
    return text;
}

// The function pointers let one loop check fish and items alike, each against its own price and
// level functions. The last type is the upper bound handed to readTypes().
struct ListFile {
    const char* name;
    int lastType;
    int (*coins)(int);
    int (*diamonds)(int);
    int (*level)(int);
};

const ListFile kFiles[] = {
    {"fish.plist", 224, &Fish::buyPrice, &Fish::buyDiamond, &Fish::buyPossibleLevel},
    {"item.plist", 316, &Item::buyPrice, &Item::buyDiamond, &Item::buyPossibleLevel},
};

TEST_F(ShopListTest, PackagedListsHoldEveryPricedTypeOnceInLevelOrder) {
    for (const ListFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        const std::vector<int> types = ShopGoodsList::readTypes(file.name, 1, file.lastType);
        ASSERT_FALSE(types.empty());
        // A set drops duplicates, so equal sizes mean that no type appears twice.
        EXPECT_EQ(std::set<int>(types.begin(), types.end()).size(), types.size()) << "a type listed twice";
        for (std::size_t i = 0; i < types.size(); ++i) {
            SCOPED_TRACE(types[i]);
            EXPECT_TRUE(file.coins(types[i]) > 0 || file.diamonds(types[i]) > 0) << "a type without a price";
            // Neighbours may share a level; only a step down breaks the order.
            if (i > 0) EXPECT_LE(file.level(types[i - 1]), file.level(types[i]));
        }
    }
    const std::vector<int> fish = ShopGoodsList::readTypes("fish.plist", 1, 224);
    // The types are unique and lie between 1 and 224, so 224 entries mean that none is missing.
    EXPECT_EQ(fish.size(), 224u);
    const std::vector<int> items = ShopGoodsList::readTypes("item.plist", 1, 316);
    // These three lie inside the range given to readTypes(), so it is the list itself that must
    // leave them out.
    for (int limited : {314, 315, 316}) {
        EXPECT_EQ(std::count(items.begin(), items.end(), limited), 0) << "limited items sell on their own rows";
    }
}

TEST_F(ShopListTest, TypesOutsideTheCatalogueAreSkipped) {
    const std::string path = writable + "/odd.plist";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before it is read.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n"
                           "<string>1</string><string>0</string><string>225</string><string>-3</string>"
                           "<string>x7</string><string>7x</string><string></string><integer>5</integer>"
                           "<string>99999999999999999999</string><string>224</string>\n</array>\n</plist>\n";
    // Only the two ends of the range remain. 0, 225 and -3 lie outside it, x7 and 7x are not whole
    // numbers, and the twenty nines do not fit an int. The 5 would be in range but is dropped
    // because it is an integer element, not a string.
    EXPECT_EQ(ShopGoodsList::readTypes(path.c_str(), 1, 224), (std::vector<int>{1, 224}));
    // A file that does not exist gives an empty list and no failure.
    EXPECT_TRUE(ShopGoodsList::readTypes((writable + "/missing.plist").c_str(), 1, 224).empty());
}

TEST_F(ShopListTest, RowsAboveTheLevelAreLockedAndUnboughtOnesMarkedNew) {
    // Type 2 is put into the purchase history before the list is built, so it is the one open row
    // expected without a marker.
    GameCore::sharedGameCore()->getPlayer()->writeHistoryBuyFish(2);
    openShop();
    FishListLayer* list = shop->getFishList();
    const int level = GameCore::sharedGameCore()->getPlayer()->getLevel();
    int locked = 0;
    for (int type : ShopGoodsList::readTypes("fish.plist", 1, 224)) {
        SCOPED_TRACE(type);
        ShopListBoard* row = rowOf(list, type);
        ASSERT_NE(row, nullptr);
        // Reaching the required level exactly is enough to open a row.
        const bool open = level >= Fish::buyPossibleLevel(type);
        EXPECT_EQ(row->isUnlock(), open);
        // A row has either a buy button or a lock with its level number, never both.
        EXPECT_EQ(buyButton(list, type) != nullptr, open);
        EXPECT_EQ(row->getLockSprite() != nullptr, !open);
        EXPECT_EQ(row->getUnlockLevelAtlas() != nullptr, !open);
        // A locked row carries no marker even though its type was never bought.
        EXPECT_EQ(row->getNewSprite() != nullptr, open && type != 2);
        if (!open) ++locked;
    }
    // Guards the test itself: if the player's level opened every row, the checks for locked ones
    // would prove nothing.
    EXPECT_GT(locked, 0);
    EXPECT_NE(shop->getShopFishBuyButtonRect().size.width, 0.f);
}

TEST_F(ShopListTest, ARowUnlockedSinceTheBuildGetsItsButtonAndMarkerAtOpening) {
    // Calls open() without the slide that openShop() adds, so the rows exist while the opening is
    // still under way.
    shop->open();  // built at this level, opened after the level rose
    FishListLayer* list = shop->getFishList();
    const std::vector<int> types = ShopGoodsList::readTypes("fish.plist", 1, 224);
    const int level = GameCore::sharedGameCore()->getPlayer()->getLevel();
    // The list is sorted by level, so this is the first type just out of the player's reach.
    auto next = std::find_if(types.begin(), types.end(), [&](int t) { return Fish::buyPossibleLevel(t) > level; });
    ASSERT_NE(next, types.end());
    const int type = *next;
    // The type is marked as bought on purpose, to show that unlocking at the opening sets the
    // marker without asking the history.
    GameCore::sharedGameCore()->getPlayer()->writeHistoryBuyFish(type);
    ASSERT_FALSE(rowOf(list, type)->isUnlock());
    reachTopLevel();
    ASSERT_GE(GameCore::sharedGameCore()->getPlayer()->getLevel(), Fish::buyPossibleLevel(type));
    // The level has risen since the rows were built; finishing the slide is what brings the row up
    // to date.
    slide();
    ShopListBoard* row = rowOf(list, type);
    EXPECT_TRUE(row->isUnlock());
    EXPECT_EQ(row->getLockSprite(), nullptr);
    EXPECT_NE(buyButton(list, type), nullptr);
    EXPECT_NE(row->getNewSprite(), nullptr);  // whatever the history says
}

// One tap on a fish's buy button, with the money and room it starts from and the single log entry
// that must follow.
struct BuyCase {
    const char* name;
    int type;
    const char* money;  // saved before the tap
    bool full;          // no room for one more fish
    const char* heard;  // "message:<id>" for a message, else the delegate's call
};

class ShopBuyCheckTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyCheckTest, ChecksRunInOrderWithTheirMessages) {
    const BuyCase& c = GetParam();
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->save(testsupport::answer(c.money));
    // A count of 0 with nothing added leaves no room, so even an empty aquarium is full.
    if (c.full) player->save(testsupport::answer(R"({"fish_count":0,"add_fish_count":0})"));
    openShop();
    FishListLayer* list = shop->getFishList();
    // A cart is put in beforehand, so that the check below can tell a purchase that empties it
    // from one that leaves it alone.
    list->setCart(FishCart::create(c.type, 5));
    log.clear();
    MenuButton* button = buyButton(list, c.type);
    ASSERT_NE(button, nullptr);
    PackageScreen::tapOn(button);
    std::string expected = c.heard;
    // Message 31 names the level that brings more room, so its text needs that number filled in.
    // The other two are used as they are.
    if (expected == "message:31") expected = "message:" + formatted(31, player->confirmFishHolderCountUpLevel());
    else if (expected == "message:33") expected = std::string("message:") + Language::lan(33);
    else if (expected == "message:4") expected = std::string("message:") + Language::lan(4);
    EXPECT_EQ(log, (CallLog{expected}));
    // Only a diamond good that passed its checks empties the cart.
    EXPECT_EQ(list->getCart() == nullptr, std::string(c.name) == "DiamondsEnough");
    // Other requests are allowed here; what must not happen is a purchase sent to the server by
    // the tap alone.
    for (const auto& request : httpsServer->requests()) EXPECT_NE(request.field("page"), "fish_insert");
}

// Without coins and without room the answer is message 31, so room is checked before money. Type 1
// costs 10 coins: 9 is refused, 10 is enough. Type 3 costs 1 diamond.
INSTANTIATE_TEST_SUITE_P(
    Fish, ShopBuyCheckTest,
    ::testing::Values(BuyCase{"FullBeforeMoney", 1, R"({"gold":0})", true, "message:31"},
                      BuyCase{"CoinsShort", 1, R"({"gold":9})", false, "message:33"},
                      BuyCase{"CoinsEnough", 1, R"({"gold":10})", false, "buyFishes:1"},
                      BuyCase{"DiamondsShort", 3, R"({"diamond":0})", false, "message:4"},
                      BuyCase{"DiamondsEnough", 3, R"({"diamond":1})", false, "buyFishes:3"}),
    [](const ::testing::TestParamInfo<BuyCase>& info) { return std::string(info.param.name); });

TEST_F(ShopListTest, FullAquariumWithNoGrowthLeftShowsThePlainMessage) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    reachTopLevel();
    // 0 means that no later level adds room. Message 31 would have no level to name, so message 32
    // is expected instead.
    ASSERT_EQ(player->confirmFishHolderCountUpLevel(), 0);
    // Saved after reachTopLevel(), which loads the player data again, so that the missing room is
    // what the tap meets.
    player->save(testsupport::answer(R"({"fish_count":0,"add_fish_count":0})"));
    openShop();
    log.clear();
    MenuButton* button = buyButton(shop->getFishList(), 1);
    ASSERT_NE(button, nullptr);
    PackageScreen::tapOn(button);
    EXPECT_EQ(log, (CallLog{std::string("message:") + Language::lan(32)}));
}

TEST_F(ShopListTest, ReleaseOutsideTheListWindowIsIgnored) {
    openShop();
    FishListLayer* list = shop->getFishList();
    MenuButton* button = buyButton(list, 1);
    ASSERT_NE(button, nullptr);
    // The top row scrolled up under the header.
    engine::ScrollView* view = shop->getScrollView(ShopLayer::PANEL_FISH);
    view->setContentOffset(engine::Vec2(0, view->getContentOffset().y + 400));
    log.clear();
    // Called directly and not tapped, so the list's own check of the button's position has to
    // reject it.
    list->delegateClickedMenuButton(button);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
}

TEST_F(ShopListTest, TutorialFishPurchaseIsAnsweredHereWithoutACommand) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    // 0 puts the player back into the tutorial, which the fixture had marked as done.
    player->setEventBit(0);
    const int freeCoins = player->getSystemGold();
    openShop();
    log.clear();
    PackageScreen::tapOn(buyButton(shop->getFishList(), 1));
    slide();
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_EQ(log.back(), "closedByFish:1");
    EXPECT_FALSE(logHasCountBoard(log));
    // The price is taken from the system gold: type 1 costs 10, so the balance is 10 lower than
    // before the tap.
    EXPECT_EQ(player->getSystemGold(), freeCoins - Fish::buyPrice(1));
    engine::Array* fishes = current()->getFishes();
    ASSERT_EQ(fishes->count(), 1u);
    auto* fish = static_cast<Fish*>(fishes->objectAtIndex(0));
    // With no server to assign a number, the fish made here has id 1. It starts half fed.
    EXPECT_EQ(fish->getId(), 1);
    EXPECT_EQ(fish->getFishType(), 1);
    EXPECT_EQ(fish->getHungryPercent(), 50);
}

TEST_F(ShopListTest, FirstPurchaseOfATypeDropsItsMarker) {
    openShop();
    FishListLayer* list = shop->getFishList();
    ShopListBoard* row = rowOf(list, 1);
    ASSERT_NE(row->getNewSprite(), nullptr);
    engine::SpriteBatchNode* overlay = list->getOverlayBatch();
    // Counted before the purchase, so the check below can tell that one sprite left the batch and
    // the other rows kept theirs.
    const unsigned before = overlay->getChildrenCount();
    // The answer is handed straight to the list, without a tap or a request. Its record is a fish
    // of type 1, the row looked up above.
    list->response_insertFish(testsupport::answer(std::string("{") + kFishRecord + "}"));
    EXPECT_EQ(row->getNewSprite(), nullptr);
    EXPECT_EQ(overlay->getChildrenCount(), before - 1);
    EXPECT_TRUE(GameCore::sharedGameCore()->getPlayer()->checkHistoryBoughtFish(1));
}

// The limited rows need both conditions, a running sale and a finished tutorial; the last field
// says whether they are expected.
struct SaleCase {
    const char* name;
    bool sale;
    bool tutorialDone;
    bool limitedRows;
};

class ShopLimitedRowsTest : public ShopTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(ShopLimitedRowsTest, LimitedRowsOnlyDuringASaleAfterTheTutorial) {
    const SaleCase& c = GetParam();
    GameCore* core = GameCore::sharedGameCore();
    // The sale's value lies after the fixture's clock of 1700000000, so the sale is running. An
    // empty answer means no sale. Both this and the tutorial state are set before the shop opens.
    core->getCampaignManager()->initData(testsupport::answer(c.sale ? R"({"x_e_t":1800000000})" : "{}"));
    core->getPlayer()->setEventBit(c.tutorialDone ? 1 : 0);
    openShop();
    ItemListLayer* list = shop->getItemList();
    // Without limited rows the list has no batch for them at all, so the pointer is null and the
    // rest of the test is left out.
    ASSERT_EQ(list->getEventRowsBatch() != nullptr, c.limitedRows);
    const unsigned ordinary = static_cast<unsigned>(ShopGoodsList::readTypes("item.plist", 1, 316).size());
    if (!c.limitedRows) return;
    std::vector<int> limited;
    const engine::Array* rows = list->getEventRowsBatch()->getChildren();
    for (unsigned i = 0; i < rows->count(); ++i) {
        if (auto* row = dynamic_cast<ShopListBoard*>(rows->objectAtIndex(i))) {
            limited.push_back(row->goodType());
            EXPECT_TRUE(row->isUnlock());  // never locked
            EXPECT_NE(row->getNewSprite(), nullptr);
        }
    }
    // The order of the children counts here: the highest type comes first, and the check after the
    // purchase relies on it.
    EXPECT_EQ(limited, (std::vector<int>{316, 315, 314}));
    EXPECT_NE(buyButton(list, 316), nullptr);
    EXPECT_GT(list->getListContentSize().height, 0.f);
    // Limited rows live in a batch of their own, so the ordinary one holds as many children as the
    // packaged list has types.
    EXPECT_EQ(list->getRowsBatch()->getChildrenCount(), ordinary);
    // Bought for the first time, the limited row loses its marker.
    list->response_insertItem(testsupport::answer(
        R"({"item_0":{"c_w_b_i":1,"item_id":70,"item_no":316,"item_x":0,"item_y":0,"item_z":0,"item_scale_type":3,)"
        R"("item_flip_x":0}})"));
    // Child 0 is the row of type 316, the item number in the answer above.
    ShopListBoard* row = dynamic_cast<ShopListBoard*>(rows->objectAtIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getNewSprite(), nullptr);
}

// Each of the last two cases lacks one condition, so neither a sale nor a finished tutorial is
// enough alone.
INSTANTIATE_TEST_SUITE_P(Sale, ShopLimitedRowsTest,
                         ::testing::Values(SaleCase{"SaleAfterTutorial", true, true, true},
                                           SaleCase{"SaleDuringTutorial", true, false, false},
                                           SaleCase{"NoSale", false, true, false}),
                         [](const ::testing::TestParamInfo<SaleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shoptest
