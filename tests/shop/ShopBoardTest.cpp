// The count board over the open shop: the largest count that room and money
// allow, the steps of plus and minus by taps and holds (stepped frames), the
// total label, OK, cancel and the back key, all touched where they are drawn.
#include <functional>
#include <string>

#include "engine/draw/LabelAtlas.h"
#include "engine/draw/MenuItem.h"
#include "engine/resources/SoundEngine.h"
#include "shop/FishListLayer.h"
#include "shop/ShopBoardLayer.h"
#include "shop/ShopFixture.h"

namespace shoptest {
namespace {

class BoardDelegate : public ShopBoardLayerDelegate {
public:
    explicit BoardDelegate(CallLog& log) : _log(log) {}
    void delegate_desideBuyFishes(Fish::FISH_TYPE type, int count) override {
        _log.push_back("desideFishes:" + std::to_string(type) + "x" + std::to_string(count));
    }
    void delegate_desideBuyItems(Item::ITEM_TYPE type, int count) override {
        _log.push_back("desideItems:" + std::to_string(type) + "x" + std::to_string(count));
    }
    void delegate_releasePairBoxes() override { _log.push_back("releasePairBoxes"); }

private:
    CallLog& _log;
};

// The first fish type paid in coins, or in diamonds, with a price over `least`.
Fish::FISH_TYPE fishPaidIn(bool diamonds, int least = 0) {
    for (Fish::FISH_TYPE type = 1; type <= 224; ++type) {
        const bool diamond = Fish::buyDiamond(type) != 0;
        const int price = diamond ? Fish::buyDiamond(type) : Fish::buyPrice(type);
        if (diamond == diamonds && price > least) return type;
    }
    return 0;
}

Item::ITEM_TYPE itemPricedOver(int least) {
    for (Item::ITEM_TYPE type = 1; type <= 316; ++type) {
        if (Item::buyDiamond(type) == 0 && Item::buyPrice(type) > least) return type;
    }
    return 0;
}

class ShopBoardTest : public ShopTest {
protected:
    // 1/64 s is exact in binary, so the hold's 0.5 s and 0.2 s fall on whole frames.
    static constexpr float kFrame = 1.f / 64.f;

    void SetUp() override {
        ShopTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        openShop();
        // OK and cancel come from the sheet the launch keeps loaded.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        board = ShopBoardLayer::create(&boardDelegate);
        ASSERT_NE(board, nullptr);
        screen.scene->addChild(board);
        board->generate();
        ASSERT_NE(board->getBoard(), nullptr);
        ASSERT_NE(board->getPlusItem(), nullptr);
        ASSERT_NE(board->getMinusItem(), nullptr);
        ASSERT_NE(board->getOkButton(), nullptr);
    }

    // Money and room as the server's answer sets them.
    static void have(int gold, int diamonds, int fishRoom, int itemRoom) {
        GameCore::sharedGameCore()->getPlayer()->save(testsupport::answer(
            "{\"gold\":" + std::to_string(gold) + ",\"purchase_gold\":0,\"diamond\":" + std::to_string(diamonds) +
            ",\"purchase_diamond\":0,\"fish_count\":" + std::to_string(fishRoom) +
            ",\"add_fish_count\":0,\"item_count\":" + std::to_string(itemRoom) + ",\"add_item_count\":0}"));
    }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    static void press(const engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        PackageScreen::touches()->injectTouchBegan(1, at.x, at.y);
    }
    static void release(const engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        PackageScreen::touches()->injectTouchEnded(1, at.x, at.y);
    }
    static void hold(int frames) { PackageScreen::stepFrames(frames, kFrame); }

    void tapPlus(int times) {
        for (int i = 0; i < times; ++i) PackageScreen::tapOn(board->getPlusItem());
    }

    static int clicks() {
        int count = 0;
        for (const auto& request : engine::SoundEngine::getInstance()->getRecordedRequests()) {
            count += request.request == engine::SoundEngine::Request::Play && request.file == "bubble-burst1_custom2.ogg";
        }
        return count;
    }

    std::string countText() const { return board->getCountLabel()->getString(); }
    std::string totalText() const { return board->getTotalLabel()->getString(); }

    CallLog boardLog;
    BoardDelegate boardDelegate{boardLog};
    ShopBoardLayer* board = nullptr;
};

struct MaximumCase {
    const char* name;
    bool item;
    bool diamonds;
    int room;
    int affordablePieces;  // money for this many pieces and a little more
    int expected;
};

void PrintTo(const MaximumCase& c, std::ostream* out) { *out << c.name; }

const MaximumCase kMaxima[] = {
    {"RoomForThreeMoneyForTen", false, false, 3, 10, 3},
    {"RoomForTenMoneyForTwo", false, false, 10, 2, 2},
    {"DiamondFishByDiamonds", false, true, 10, 4, 4},
    {"ItemsByTheirOwnRoom", true, false, 2, 10, 2},
    {"NoMoneyForOne", false, false, 10, 0, 0},
    {"NoRoomAtAll", false, false, 0, 10, 0},
};

class ShopBoardMaximumTest : public ShopBoardTest, public ::testing::WithParamInterface<MaximumCase> {};

// Tests that the count stops at the smaller of the free room and the money, never goes below 1, and stays at 1
// when neither room nor money allows even one more.
TEST_P(ShopBoardMaximumTest, TheCountStaysBetweenOneAndTheMaximum) {
    const MaximumCase& c = GetParam();
    const int type = c.item ? 1 : fishPaidIn(c.diamonds);
    ASSERT_NE(type, 0);
    const int price = c.item ? Item::buyPrice(type) : c.diamonds ? Fish::buyDiamond(type) : Fish::buyPrice(type);
    ASSERT_GT(price, 0);
    const int money = price * c.affordablePieces + price / 2;
    have(c.diamonds ? 0 : money, c.diamonds ? money : 0, c.item ? 20 : c.room, c.item ? c.room : 20);

    if (c.item) {
        board->showItem(type);
    } else {
        board->showFish(type);
    }
    ASSERT_TRUE(board->isShown());
    EXPECT_EQ(board->getMaximum(), c.expected);
    EXPECT_EQ(countText(), "1");
    EXPECT_EQ(totalText(), std::to_string(price));

    tapPlus(c.expected + 3);
    const int top = c.expected < 1 ? 1 : c.expected;
    EXPECT_EQ(board->getCount(), top);
    EXPECT_EQ(countText(), std::to_string(top));
    EXPECT_EQ(totalText(), std::to_string(top * price));

    for (int i = 0; i < top + 2; ++i) PackageScreen::tapOn(board->getMinusItem());
    EXPECT_EQ(board->getCount(), 1);
    EXPECT_EQ(countText(), "1");
    EXPECT_EQ(totalText(), std::to_string(price));
}

INSTANTIATE_TEST_SUITE_P(Maxima, ShopBoardMaximumTest, ::testing::ValuesIn(kMaxima),
                         [](const ::testing::TestParamInfo<MaximumCase>& info) { return std::string(info.param.name); });

// Tests that holding plus from 1 with a maximum of 5 steps first after 0.5 s, then every 0.2 s, reaches 5 after
// 1.1 s, stays there and adds nothing at the release.
TEST_F(ShopBoardTest, HoldingPlusStepsAfterHalfASecondThenEveryFifthOfASecond) {
    have(Fish::buyPrice(1) * 5, 0, 10, 20);
    board->showFish(1);
    ASSERT_EQ(board->getMaximum(), 5);

    press(board->getPlusItem());
    EXPECT_EQ(board->getHeldItem(), board->getPlusItem());
    hold(31);  // 0.484 s
    EXPECT_EQ(board->getCount(), 1);
    hold(2);  // 0.516 s
    EXPECT_EQ(board->getCount(), 2);
    hold(12);  // 0.703 s
    EXPECT_EQ(board->getCount(), 3);
    hold(25);  // 1.094 s
    EXPECT_EQ(board->getCount(), 4);
    hold(2);  // 1.125 s
    EXPECT_EQ(board->getCount(), 5);
    hold(64);
    EXPECT_EQ(board->getCount(), 5);
    release(board->getPlusItem());
    EXPECT_EQ(board->getCount(), 5);
    EXPECT_EQ(board->getHeldItem(), nullptr);
    EXPECT_EQ(totalText(), std::to_string(5 * Fish::buyPrice(1)));

    // Released, the timer is gone: time passing changes nothing.
    hold(64);
    EXPECT_EQ(board->getCount(), 5);
}

// Tests that a short press steps once at the release, and that holding minus counts down to 1 and stops.
TEST_F(ShopBoardTest, ATapStepsOnceAndAHeldMinusStopsAtOne) {
    have(Fish::buyPrice(1) * 10, 0, 10, 20);
    board->showFish(1);

    press(board->getPlusItem());
    hold(10);
    release(board->getPlusItem());
    EXPECT_EQ(board->getCount(), 2);
    tapPlus(2);
    EXPECT_EQ(board->getCount(), 4);

    press(board->getMinusItem());
    hold(32 + 13 * 3);  // 0.5 s, then three repeats
    EXPECT_EQ(board->getCount(), 1);
    hold(64);
    release(board->getMinusItem());
    EXPECT_EQ(board->getCount(), 1);
}

// Tests that a tap on minus at 1 still clicks and leaves 1.
TEST_F(ShopBoardTest, MinusAtOneClicksAndStays) {
    have(Fish::buyPrice(1) * 10, 0, 10, 20);
    board->showFish(1);
    engine::SoundEngine::getInstance()->clearRecordedRequests();
    PackageScreen::tapOn(board->getMinusItem());
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(board->getCount(), 1);
    EXPECT_EQ(countText(), "1");
}

// Tests that the total label shrinks to 0.95 from a million and to 0.85 above 9,999,999, and is back at full size
// for a cheaper good.
TEST_F(ShopBoardTest, TheTotalLabelShrinksForLongTotals) {
    const Item::ITEM_TYPE dear = itemPricedOver(1000000);
    ASSERT_NE(dear, 0) << "an item of more than a million coins";
    const int price = Item::buyPrice(dear);
    have(99999999, 0, 20, 20);
    board->showItem(dear);
    EXPECT_FLOAT_EQ(board->getTotalLabel()->getScale(), price > 9999999 ? 0.85f : 0.95f);
    while (static_cast<int64_t>(board->getCount()) * price <= 9999999 && board->getCount() < board->getMaximum()) {
        tapPlus(1);
    }
    ASSERT_GT(static_cast<int64_t>(board->getCount()) * price, 9999999);
    EXPECT_FLOAT_EQ(board->getTotalLabel()->getScale(), 0.85f);
    PackageScreen::tapOn(board->getCancelButton());
    ASSERT_FALSE(board->isShown());

    board->showFish(1);
    EXPECT_FLOAT_EQ(board->getTotalLabel()->getScale(), 1.f);
    EXPECT_FLOAT_EQ(ShopBoardLayer::totalScale(999999), 1.f);
    EXPECT_FLOAT_EQ(ShopBoardLayer::totalScale(1000000), 0.95f);
    EXPECT_FLOAT_EQ(ShopBoardLayer::totalScale(9999999), 0.95f);
    EXPECT_FLOAT_EQ(ShopBoardLayer::totalScale(10000000), 0.85f);
}

// Tests that OK hands the fish's type and count to the scene, that an item's OK first lets the scene drop its
// pairs, and that the board then hides with its good's pictures gone.
TEST_F(ShopBoardTest, OkHandsTypeAndCountBackAndHides) {
    have(Fish::buyPrice(1) * 10 + Item::buyPrice(1) * 10, 0, 10, 10);
    board->showFish(1);
    engine::Node* good = board->getBoard();
    EXPECT_TRUE(PackageScreen::showsFrame(good->getChildByTag(ShopBoardLayer::kTitleTag), "txt_shop_multi.png"));
    EXPECT_TRUE(PackageScreen::showsFrame(good->getChildByTag(ShopBoardLayer::kIconTag), Fish::shopThumbnailFile(1)));
    EXPECT_TRUE(PackageScreen::showsFrame(good->getChildByTag(ShopBoardLayer::kNameTag), Fish::shopNameFile(1)));
    EXPECT_TRUE(PackageScreen::showsFrame(good->getChildByTag(ShopBoardLayer::kMoneyIconTag), "icon_shop_coin_multi.png"));
    tapPlus(2);
    PackageScreen::tapOn(board->getOkButton());
    EXPECT_EQ(boardLog, (CallLog{"desideFishes:1x3"}));
    EXPECT_FALSE(board->isShown());
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(board->isTouchEnabled());
    EXPECT_EQ(board->getCount(), 0);
    EXPECT_EQ(board->getMode(), ShopBoardLayer::MODE_NONE);
    for (int tag : {11, 12, 13, 14}) EXPECT_EQ(board->getBoard()->getChildByTag(tag), nullptr) << tag;

    board->showItem(1);
    tapPlus(1);
    PackageScreen::tapOn(board->getOkButton());
    EXPECT_EQ(boardLog, (CallLog{"desideFishes:1x3", "releasePairBoxes", "desideItems:1x2"}));
    EXPECT_FALSE(board->isShown());
}

// Tests that cancel and the back key close the board without a purchase, that the back key does nothing while it
// is hidden, and that the board takes every touch while shown (the shop's close button under it stays untouched).
TEST_F(ShopBoardTest, CancelAndTheBackKeyCloseWithoutBuyingAndTheBoardIsModal) {
    have(Fish::buyPrice(1) * 10, 0, 10, 20);
    board->showFish(1);
    PackageScreen::tapOn(shop->getCloseButton());
    PackageScreen::stepFrames(24);
    EXPECT_TRUE(shop->getOpened()) << "the board swallowed the tap";
    EXPECT_TRUE(board->isShown());

    PackageScreen::tapOn(board->getCancelButton());
    EXPECT_FALSE(board->isShown());
    board->showFish(1);
    board->keyBackClickedForLayer();
    EXPECT_FALSE(board->isShown());
    board->keyBackClickedForLayer();
    EXPECT_FALSE(board->isShown());
    EXPECT_TRUE(boardLog.empty());
}

// Tests that the board's pictures go with the shop's teardown and come back at the next opening.
TEST_F(ShopBoardTest, TheBoardIsDroppedAndBuiltAgainWithTheShop) {
    board->showFish(1);
    board->destory();
    EXPECT_EQ(board->getBoard(), nullptr);
    EXPECT_FALSE(board->isShown());
    board->showFish(1);
    EXPECT_FALSE(board->isShown()) << "no board to show until it is built again";
    board->keyBackClickedForLayer();

    board->generate();
    have(Fish::buyPrice(1) * 10, 0, 10, 20);
    board->showFish(1);
    EXPECT_TRUE(board->isShown());
    ASSERT_NE(board->getOkButton()->getParent(), nullptr);
    EXPECT_EQ(board->getOkButton()->getParent(), board->getBoard());
    PackageScreen::savePicture("shop_count_board");
}

}  // namespace
}  // namespace shoptest
