// The store purchase screen: the product table, the slides, the tabs and
// pages where they are drawn, the prices in both languages, and the close
// that empties it and drops its pictures.
#include <cstdio>
#include <set>

#include "PurchaseFixture.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/ShopTabButton.h"
#include "engine/draw/LabelAtlas.h"

namespace purchasetest {
namespace {

// One row of the expected table. The type and position lead to the number, the number to value and
// yen, and the yen to the dollar price, kept as text for comparing.
struct ProductCase {
    BuyButton::BUY_TYPE type;
    int position;
    int no;
    int value;
    int yen;
    const char* english;
};

// The number is the type times 100 plus the position, so diamonds, type 2, at position 3 are 203.
// Keep the rows of a type in position order: the price tag check below expects the tags in the
// order of this table.
const ProductCase kProducts[] = {
    {BuyButton::BUY_TYPE_GOLD, 1, 101, 8000, 120, "0.99"},
    {BuyButton::BUY_TYPE_GOLD, 2, 102, 17000, 240, "1.99"},
    {BuyButton::BUY_TYPE_GOLD, 3, 103, 27000, 360, "2.99"},
    {BuyButton::BUY_TYPE_GOLD, 4, 104, 46000, 600, "4.99"},
    {BuyButton::BUY_TYPE_GOLD, 5, 105, 95000, 1200, "9.99"},
    {BuyButton::BUY_TYPE_GOLD, 6, 106, 200000, 2400, "19.99"},
    {BuyButton::BUY_TYPE_DIAMOND, 1, 201, 20, 120, "0.99"},
    {BuyButton::BUY_TYPE_DIAMOND, 2, 202, 42, 240, "1.99"},
    {BuyButton::BUY_TYPE_DIAMOND, 3, 203, 65, 360, "2.99"},
    {BuyButton::BUY_TYPE_DIAMOND, 4, 204, 110, 600, "4.99"},
    {BuyButton::BUY_TYPE_DIAMOND, 5, 205, 240, 1200, "9.99"},
    {BuyButton::BUY_TYPE_DIAMOND, 6, 206, 500, 2400, "19.99"},
    {BuyButton::BUY_TYPE_OTHER, 1, 301, 3, 120, "0.99"},
    {BuyButton::BUY_TYPE_OTHER, 2, 302, 3, 120, "0.99"},
    {BuyButton::BUY_TYPE_OTHER, 3, 303, 3, 120, "0.99"},
};

// A float cannot hold 0.99 exactly, so prices are compared as rounded text instead of by value.
std::string twoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

using PurchaseScreenTest = PurchaseTest;

TEST_F(PurchaseScreenTest, ProductTableGivesNumbersValuesAndPrices) {
    for (const ProductCase& c : kProducts) {
        SCOPED_TRACE(c.no);
        EXPECT_EQ(BuyButton::productNumber(c.type, c.position), c.no);
        EXPECT_EQ(BuyButton::convertValue(c.no), c.value);
        EXPECT_EQ(BuyButton::convertPrice(c.no), c.yen);
        // The dollar price is worked out from the yen price, not from the product number: 120 yen
        // gives 0.99.
        EXPECT_EQ(twoDecimals(BuyButton::englishPrice(c.yen)), c.english);
    }
    struct Outside {
        BuyButton::BUY_TYPE type;
        int position;
    };
    // Positions start at 1 and end at 6, or at 3 for the other products, so 0, 7 and 4 lie just
    // outside. Type 4 does not exist. All of them must give number 0.
    for (const Outside& o : {Outside{BuyButton::BUY_TYPE_GOLD, 0}, Outside{BuyButton::BUY_TYPE_GOLD, 7},
                             Outside{BuyButton::BUY_TYPE_OTHER, 4}, Outside{static_cast<BuyButton::BUY_TYPE>(4), 1}}) {
        SCOPED_TRACE(std::to_string(o.type) + "/" + std::to_string(o.position));
        EXPECT_EQ(BuyButton::productNumber(o.type, o.position), 0);
    }
    // Numbers just before or after the valid ranges, such as 100 and 107 around 101 to 106, have
    // the value 0.
    for (int no : {0, 100, 107, 207, 304, 401}) EXPECT_EQ(BuyButton::convertValue(no), 0) << no;
}

TEST_F(PurchaseScreenTest, StaysHiddenAndEmptyUntilOpened) {
    EXPECT_FALSE(purchase->isVisible());
    EXPECT_EQ(purchase->getChildrenCount(), 0u);
    EXPECT_FALSE(purchase->getOpened());
    // The art is not loaded with the layer but when the screen opens.
    EXPECT_FALSE(PackageScreen::frameLoaded("bg_charge.png"));
}

TEST_F(PurchaseScreenTest, SlidesInWithItsButtonsLockedUntilOpen) {
    purchase->open(PurchaseLayer::PURCHASE_TYPE_GOLD);
    EXPECT_TRUE(purchase->isVisible());
    EXPECT_TRUE(purchase->isTouchEnabled());
    EXPECT_EQ(purchase->getTouchPriority(), PurchaseLayer::kTouchPriority);
    // The board starts at or below the bottom edge and has to travel up to the middle of the
    // screen.
    EXPECT_LE(purchase->getBackground()->getPositionY(), 0.f);
    EXPECT_FALSE(purchase->getOpened());
    // The casts to the common base let buttons of different types share one list. Both must refuse
    // touches while the board is still moving.
    for (MenuButton* button : {static_cast<MenuButton*>(purchase->getCloseButton()),
                               static_cast<MenuButton*>(purchase->getDiamondTab())}) {
        EXPECT_FALSE(button->canTouch());
        EXPECT_EQ(button->getTouchPriority(), PurchaseLayer::kButtonTouchPriority);
    }
    // Six frames end inside the slide, so "opened" must not be logged yet; the further 24 frames
    // carry it past its end.
    PackageScreen::stepFrames(6);
    EXPECT_TRUE(log.empty());
    slide();
    EXPECT_EQ(log, CallLog({"opened"}));
    EXPECT_TRUE(purchase->getOpened());
    EXPECT_EQ(purchase->getBackground()->getPosition(),
              engine::Vec2(PackageScreen::kWidth / 2, PackageScreen::kHeight / 2));
    EXPECT_TRUE(purchase->getCloseButton()->canTouch());
    // Nothing under the screen gets a touch.
    EXPECT_TRUE(purchase->onTouchBegan(nullptr));
}

// Each tab shows its own page only; the chosen tab at full size, the others at 0.9.
TEST_F(PurchaseScreenTest, OpensOnTheChosenTabAndTabsSwitchPages) {
    // Each round starts from a closed screen, which is why it ends with noAnimationClose.
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE("tab " + std::to_string(chosen));
        openOn(static_cast<PurchaseLayer::PURCHASE_TYPE>(chosen));
        for (int t = 0; t < 3; ++t) {
            ASSERT_NE(page(t), nullptr);
            EXPECT_EQ(page(t)->isVisible(), t == chosen) << t;
            // The buttons of hidden pages must be locked as well as invisible, or a tap could
            // reach a product that is not shown.
            EXPECT_EQ(page(t)->getBuyButton(1)->canTouch(), t == chosen) << t;
            EXPECT_FLOAT_EQ(tab(t)->getScale(), t == chosen ? 1.f : 0.9f) << t;
        }
        // Tapped where they are drawn, the other tabs switch.
        const int next = (chosen + 1) % 3;
        // The target wraps round, (2 + 1) % 3 = 0, so over the three rounds each tab is tapped
        // once. The frames after the tap give the switch time to finish before scales and locks
        // are read.
        PackageScreen::tapOn(tab(next));
        PackageScreen::stepFrames(30);
        EXPECT_TRUE(page(next)->isVisible());
        EXPECT_FALSE(page(chosen)->isVisible());
        EXPECT_FLOAT_EQ(tab(next)->getScale(), 1.f);
        EXPECT_FLOAT_EQ(tab(chosen)->getScale(), 0.9f);
        EXPECT_TRUE(page(next)->getBuyButton(1)->canTouch());
        EXPECT_FALSE(page(chosen)->getBuyButton(1)->canTouch());
        purchase->noAnimationClose();
    }
}

// Two rows of three on the coin and diamond pages, one row on the other page,
// each product with its value and its price: dollars in English, yen in Japanese.
TEST_F(PurchaseScreenTest, PagesShowEveryProductWithValueAndPrice) {
    for (bool japanese : {false, true}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        // Set before opening, because the price tags checked below depend on the language.
        screen.useLanguage(japanese);
        // Only takes a picture of each tab; the checks start with the next openOn.
        for (int shown = 0; shown < 3; ++shown) {
            openOn(static_cast<PurchaseLayer::PURCHASE_TYPE>(shown));
            const char* tabNames[] = {"coins", "diamonds", "other"};
            screen.savePicture(std::string("purchase_") + tabNames[shown] + (japanese ? "_ja" : "_en"));
            purchase->noAnimationClose();
        }
        // Opening one tab is enough for all products, as the hidden pages hold their buttons too
        // and page() reaches them directly.
        openOn(PurchaseLayer::PURCHASE_TYPE_GOLD);
        for (const ProductCase& c : kProducts) {
            SCOPED_TRACE(c.no);
            // Buy types count from 1 but pages from 0, so coins, type 1, are on page 0.
            PurchaseButtonLayer* onPage = page(c.type - 1);
            BuyButton* button = onPage->getBuyButton(c.position);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getNo(), c.no);
            EXPECT_EQ(button->getValue(), c.value);
            EXPECT_EQ(button->getPrice(), c.yen);
            EXPECT_EQ(button->getParent(), onPage);
            const int column = (c.position - 1) % 3;
            const int row = (c.position - 1) / 3;
            // Position 5 has column (5 - 1) % 3 = 1 and row (5 - 1) / 3 = 1, which puts it at 256
            // + 224 = 480 across and 165 up.
            EXPECT_EQ(button->getPosition(), engine::Vec2(256.f + 224.f * column, row == 0 ? 387.f : 165.f));
            // The value on the button, "+3" on the other page.
            std::set<std::string> pieces;
            // The value is a text label but the plus sign is a picture, so the two are recognised
            // differently. Collecting them in a set makes their order among the children
            // irrelevant.
            for (engine::Ref* child : *button->getChildren()) {
                if (auto* label = dynamic_cast<engine::LabelAtlas*>(child)) {
                    pieces.insert(label->getString());
                } else if (PackageScreen::showsFrame(static_cast<engine::Node*>(child), "plus_charge.png")) {
                    pieces.insert("+");
                }
            }
            // Product 301 must show "3" and "+", while 101 must show "8000" alone; a plus on a
            // coin button would fail the comparison.
            std::set<std::string> value = {std::to_string(c.value)};
            if (c.type == BuyButton::BUY_TYPE_OTHER) value.insert("+");
            EXPECT_EQ(pieces, value);
        }
        // The price tags lie under their buttons, in the order the buttons were placed.
        for (int t = 0; t < 3; ++t) {
            // A vector, unlike the set above, because order and repeats count here.
            std::vector<std::string> prices;
            for (engine::Ref* child : *page(t)->getChildren()) {
                auto* node = static_cast<engine::Node*>(child);
                // Buttons and price tags are children of the same page; only nodes showing the
                // tag's frame are searched for a price.
                if (!PackageScreen::showsFrame(node, "bg_charge_price.png")) continue;
                for (engine::Ref* piece : *node->getChildren()) {
                    if (auto* label = dynamic_cast<engine::LabelAtlas*>(piece)) {
                        EXPECT_EQ(label->getTag(), PNAtlas::PNATLAS_TYPE_CHARGE_PRICE);
                        prices.push_back(label->getString());
                    }
                }
            }
            std::vector<std::string> expected;
            // Repeated prices stay in the list: in English the other page, t = 2, expects "0.99"
            // three times.
            for (const ProductCase& c : kProducts) {
                if (c.type == t + 1) expected.push_back(japanese ? std::to_string(c.yen) : c.english);
            }
            EXPECT_EQ(prices, expected) << "page " << t;
        }
        purchase->noAnimationClose();
    }
}

TEST_F(PurchaseScreenTest, CloseSlidesOutEmptiesAndDropsItsPictures) {
    openOn(PurchaseLayer::PURCHASE_TYPE_DIAMOND);
    // Proves that the pictures are cached while the screen is open; otherwise the checks after
    // closing would pass even if they had never been loaded.
    ASSERT_TRUE(PackageScreen::textureCached("sheet_purchase.png"));
    ASSERT_TRUE(PackageScreen::textureCached("count_number_charge.png"));
    PackageScreen::tapOn(purchase->getCloseButton());
    // Closing has two stages. The tap at once logs "willClose", locks the button and makes
    // getOpened false, but the layer stays visible until the slide ends and "closed" is logged.
    EXPECT_EQ(log, CallLog({"willClose"}));
    EXPECT_FALSE(purchase->getOpened());
    EXPECT_FALSE(purchase->getCloseButton()->canTouch());
    EXPECT_TRUE(purchase->isVisible());
    slide();
    EXPECT_EQ(log, CallLog({"willClose", "closed"}));
    EXPECT_FALSE(purchase->isVisible());
    EXPECT_FALSE(purchase->isTouchEnabled());
    EXPECT_EQ(purchase->getChildrenCount(), 0u);
    // The getters must return null after the nodes are removed, so that callers cannot keep using
    // parts of the closed screen.
    EXPECT_EQ(purchase->getBackground(), nullptr);
    EXPECT_EQ(purchase->getGoldPage(), nullptr);
    EXPECT_EQ(purchase->getMenuButtonList()->count(), 0u);
    EXPECT_FALSE(PackageScreen::frameLoaded("btn_charge_pink.png"));
    for (const char* picture : {"sheet_purchase.png", "count_number_charge.png", "count_number_charge_price.png"}) {
        EXPECT_FALSE(PackageScreen::textureCached(picture)) << picture;
    }
    // One close asks the host exactly once to release memory.
    EXPECT_EQ(PackageScreen::hostCalls("NativeCodeLauncher.releaseMemory").size(), 1u);

    // Opening again loads them again.
    openOn(PurchaseLayer::PURCHASE_TYPE_GOLD);
    EXPECT_TRUE(PackageScreen::textureCached("sheet_purchase.png"));
    EXPECT_TRUE(PackageScreen::textureCached("count_number_charge_price.png"));
    // Closes within the call, so no frames are stepped before the checks. The delegate still gets
    // both calls, and since openOn emptied the log, the two entries come from this second close
    // alone.
    purchase->noAnimationClose();
    EXPECT_EQ(log, CallLog({"willClose", "closed"}));
    EXPECT_FALSE(purchase->isVisible());
    EXPECT_FALSE(PackageScreen::textureCached("sheet_purchase.png"));
}

}  // namespace
}  // namespace purchasetest
