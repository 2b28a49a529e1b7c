/*
 * Checks the board that asks for a confirm before a purchase. Each showConfirmBuy call empties the
 * one purchase board, fills it with the goods' picture, the price and two buttons, and takes a
 * caller with two selectors; a button or the back key then calls one of them and closes the board.
 * The board keeps its kind as a user object, 0 for diamonds and 1 for gold tickets, and changes
 * its background only when the kind changes. The tests may open one confirm after another without
 * answering, and they find the parts by child type, tag and order.
 */
#include "MessageLayerFixture.h"
#include "Util/WindowUtility.h"
#include "engine/Values.h"
#include "engine/draw/LabelAtlas.h"
#include "shop/ShopProduct.h"

namespace dialog_test {
namespace {

// Catalogue rows the cases rely on: fish 9 costs 2 diamonds or 4 gold tickets
// (gold variant), fish 12 has no gold variant; item 7 costs 5 diamonds, item
// 156 (limited) 1 diamond, the fish figure 166 9 gold tickets.
constexpr int kBetta = 9;
constexpr int kBlackClownfish = 12;
constexpr int kBubble = 7;
constexpr int kItemSetLower = 156;
constexpr int kFigure = 166;

class PurchaseConfirmTest : public MessageLayerTest {
protected:
    void SetUp() override {
        MessageLayerTest::SetUp();
        // Returning from the base SetUp does not stop this one, so a skip or fatal failure has to
        // be checked before dir is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The shop's icon sheets, loaded while the shop asks for a confirm.
        draw_test::writePng(dir.file("icons.png"), 320, 64);
        // Five icons of 60 pixels lie side by side and take 300 of the sheet's 320 pixels. Both
        // files have to be written before the frame cache loads the plist.
        draw_test::writeSheet(dir.file("icons.plist"), "icons.png",
                              {
                                  {"shop_icon_betta.png", engine::Rect(0, 0, 60, 60), engine::Size(60, 60), {}},
                                  {"shop_icon_betta_g.png", engine::Rect(60, 0, 60, 60), engine::Size(60, 60), {}},
                                  {"shop_icon_bubble.png", engine::Rect(120, 0, 60, 60), engine::Size(60, 60), {}},
                                  {"shop_icon_p_balloon.png", engine::Rect(180, 0, 60, 60), engine::Size(60, 60), {}},
                                  {"shop_icon_paracanthurus_hepatus_fig.png", engine::Rect(240, 0, 60, 60),
                                   engine::Size(60, 60), {}},
                              });
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("icons.plist")));
    }

    engine::Sprite* board() { return layer->getPurchaseBoard(); }
    float width() { return board()->getContentSize().width; }
    float height() { return board()->getContentSize().height; }

    // The board's children of one kind, in order.
    template <typename T>
    std::vector<T*> childrenOf() {
        std::vector<T*> found;
        engine::Array* children = board()->getChildren();
        for (unsigned i = 0; i < children->count(); ++i) {
            // The cast also accepts subclasses. The result keeps the order of the children, which
            // the experience test needs to tell backing, icon and word apart.
            if (auto* child = dynamic_cast<T*>(children->objectAtIndex(i))) found.push_back(child);
        }
        return found;
    }
    // The goods' pictures: sprites that are no buttons.
    std::vector<engine::Sprite*> pictures() {
        std::vector<engine::Sprite*> found;
        // A MenuButton is a Sprite too, so without this filter the ok and cancel buttons would
        // count as goods.
        for (engine::Sprite* sprite : childrenOf<engine::Sprite>()) {
            if (!dynamic_cast<MenuButton*>(sprite)) found.push_back(sprite);
        }
        return found;
    }
    // The tag is needed because the experience confirm has a second atlas label, the amount with
    // tag 21. Null means that the board shows no price.
    engine::LabelAtlas* price() {
        for (engine::LabelAtlas* label : childrenOf<engine::LabelAtlas>()) {
            if (label->getTag() == 16) return label;
        }
        return nullptr;
    }
    int boardKind() {
        auto* kind = dynamic_cast<engine::Integer*>(board()->getUserObject());
        // A board without a number gives -1 and so cannot pass for the diamond kind, 0.
        return kind ? kind->getValue() : -1;
    }
    // The goods are centred 50 units below the board's top edge. That distance is scaled here, but
    // the extra drop has to be passed in already scaled.
    engine::Vec2 goodsAt(float lower = 0) {
        return engine::Vec2(width() / 2, height() - WindowUtility::resizeY(50) - lower);
    }

};

struct GoodsCase {
    const char* name;
    std::function<void(MessageLayer*, Caller*)> open;
    const char* picture;
    const char* price;
    // How much lower than usual the picture sits, before scaling.
    float lower;
    int boardKind;
};

TEST_F(PurchaseConfirmTest, EachConfirmShowsItsGoodsAndPrice) {
    const auto ok = callfuncO_sel(Caller::ok);
    const auto cancel = callfuncO_sel(Caller::cancel);
    // Diamond prices are the price of one piece times the number: 3 fish at 2 make 6, and 2 items
    // at 5 make 10.
    const GoodsCase cases[] = {
        {"3 fish for diamonds",
         [&](MessageLayer* l, Caller* c) { l->showConfirmBuyDiamondFish(kBetta, 3, c, ok, cancel); },
         "shop_icon_betta.png", "6", 0, 0},
        {"2 items for diamonds",
         [&](MessageLayer* l, Caller* c) { l->showConfirmBuyDiamondItem(kBubble, 2, c, ok, cancel); },
         "shop_icon_bubble.png", "10", 0, 0},
        {"item 156 sits lower",
         [&](MessageLayer* l, Caller* c) { l->showConfirmBuyDiamondItem(kItemSetLower, 1, c, ok, cancel); },
         "shop_icon_p_balloon.png", "1", 2, 0},
        {"gold fish, one piece",
         [&](MessageLayer* l, Caller* c) {
             ShopProduct* fish = ShopProduct::createFishProduct(kBetta);
             // The number does not count for gold tickets: 5 pieces at 4 would be 20, but the
             // confirm shows 4, the price of one.
             fish->setNum(5);
             l->showConfirmBuyGoldTicket(fish, c, ok, cancel);
         },
         "shop_icon_betta_g.png", "4", 0, 1},
        {"item for gold tickets",
         [&](MessageLayer* l, Caller* c) {
             l->showConfirmBuyGoldTicket(ShopProduct::createItemProduct(kFigure), c, ok, cancel);
         },
         "shop_icon_paracanthurus_hepatus_fig.png", "9", 0, 1},
    };
    for (const GoodsCase& c : cases) {
        // Each row opens over the unanswered confirm of the row before.
        c.open(layer, caller);
        EXPECT_EQ(openConfirmBoard(), board()) << c.name;
        EXPECT_EQ(boardKind(), c.boardKind) << c.name;
        EXPECT_TRUE(showsFrame(board(), c.boardKind ? "bg_shop_gold.png" : "bg_shop_diamond.png")) << c.name;
        const std::vector<engine::Sprite*> shown = pictures();
        // Exactly one picture also proves that the previous row's goods were removed.
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_TRUE(showsFrame(shown[0], c.picture)) << c.name;
        EXPECT_EQ(shown[0]->getPosition(), goodsAt(WindowUtility::resizeY(c.lower))) << c.name;
        ASSERT_NE(price(), nullptr) << c.name;
        EXPECT_EQ(price()->getString(), c.price) << c.name;
        // The buttons sit a fifth of the board's width to either side of its middle: on a board
        // 500 wide, at 150 and 350.
        EXPECT_EQ(layer->getOkButton()->getPosition(),
                  engine::Vec2(width() / 2 - 0.2f * width(), WindowUtility::resizeY(52)));
        EXPECT_EQ(layer->getCancelButton()->getPosition(),
                  engine::Vec2(width() / 2 + 0.2f * width(), WindowUtility::resizeY(52)));
    }
}

TEST_F(PurchaseConfirmTest, PurchaseAnswersCallTheirSelectorsWithoutData) {
    layer->showConfirmBuyDiamondFish(kBetta, 1, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
    // The buttons are tapped only once the opening has finished.
    finishOpening();
    tapOn(layer->getOkButton());
    layer->showConfirmBuyDiamondExp(2, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
    finishOpening();
    tapOn(layer->getCancelButton());
    layer->showConfirmBuyGoldTicket(ShopProduct::createFishProduct(kBetta), caller, callfuncO_sel(Caller::ok),
                                    callfuncO_sel(Caller::cancel));
    // The back key is sent without waiting for the opening and must still count as cancel.
    keys()->injectBackKey();
    EXPECT_EQ(log, (CallLog{"ok:null", "cancel:null", "cancel:null"}));
    expectClosed();
    // Closing also removes the goods, the price and the buttons from the board, though the board
    // itself stays.
    EXPECT_EQ(board()->getChildrenCount(), 0u);
}

// The picture of an experience pack is put together: backing, icon, word and amount.
TEST_F(PurchaseConfirmTest, ExperienceConfirmShowsThePacksAmountAndPrice) {
    // Packs 0 and 8 are unknown: their amount falls back to 0 and their price to 9999, unlike
    // unknown fish and items, which cost 0. The three pictures are still shown for them.
    const struct {
        int no;
        const char* amount;
        const char* price;
    } cases[] = {{3, "1150", "5"}, {7, "300000", "500"}, {0, "0", "9999"}, {8, "0", "9999"}};
    for (const auto& c : cases) {
        layer->showConfirmBuyDiamondExp(c.no, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
        const std::vector<engine::Sprite*> shown = pictures();
        ASSERT_EQ(shown.size(), 3u) << c.no;
        engine::Sprite* backing = shown[0];
        engine::Sprite* icon = shown[1];
        engine::Sprite* word = shown[2];
        EXPECT_TRUE(showsFrame(backing, "shop_icon_exp_bg.png"));
        EXPECT_TRUE(showsFrame(icon, "shop_icon_exp.png"));
        EXPECT_TRUE(showsFrame(word, "shop_exp.png"));
        engine::LabelAtlas* amount = nullptr;
        for (engine::LabelAtlas* label : childrenOf<engine::LabelAtlas>()) {
            if (label->getTag() == 21) amount = label;
        }
        ASSERT_NE(amount, nullptr) << c.no;
        EXPECT_EQ(amount->getString(), c.amount) << c.no;
        ASSERT_NE(price(), nullptr);
        EXPECT_EQ(price()->getString(), c.price) << c.no;

        const float backingWidth = backing->getContentSize().width;
        const float wordWidth = word->getContentSize().width;
        // Backing, word and amount form one row that is centred as a whole, 10 units shorter than
        // the sum of their widths. Without scaling, widths of 60, 40 and 70 give 160; on a board
        // 400 wide the row starts at 120, which puts the backing's centre at 150, the word's at
        // 200 and the amount's left edge at 228.
        const float all = backingWidth + wordWidth + amount->getContentSize().width - WindowUtility::resizeX(10);
        const float y = height() - WindowUtility::resizeY(50);
        const engine::Vec2 backingAt(width() / 2 - all / 2 + backingWidth / 2, y);
        EXPECT_EQ(backing->getPosition(), backingAt) << c.no;
        // The icon lies on the backing with the same centre, so it adds nothing to the row's
        // width.
        EXPECT_EQ(icon->getPosition(), backingAt) << c.no;
        const engine::Vec2 wordAt(backingAt.x + backingWidth / 2 + wordWidth / 2, y);
        EXPECT_EQ(word->getPosition(), wordAt) << c.no;
        // Anchored at its left edge, the amount keeps its start next to the word and longer
        // numbers extend to the right.
        EXPECT_EQ(amount->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(amount->getPosition(),
                  engine::Vec2(wordAt.x + WindowUtility::resizeX(28), y - WindowUtility::resizeY(19)))
            << c.no;
    }
}

TEST_F(PurchaseConfirmTest, PriceSitsByTheAppLanguage) {
    {
        // The inner scope ends the Japanese app before the English one is built, so the two never
        // exist together.
        DialogTestApp japanese(true);
        layer->showConfirmBuyDiamondExp(1, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
        ASSERT_NE(price(), nullptr);
        EXPECT_EQ(price()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(price()->getPosition(),
                  engine::Vec2(width() / 2 - WindowUtility::resizeX(116), WindowUtility::resizeY(158)));
    }
    DialogTestApp english(false);
    layer->showConfirmBuyDiamondExp(1, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
    ASSERT_NE(price(), nullptr);
    // In English the price starts 156 units right of the middle and extends to the right; in
    // Japanese it is centred 116 units left of the middle.
    EXPECT_EQ(price()->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(price()->getPosition(),
              engine::Vec2(width() / 2 + WindowUtility::resizeX(156), WindowUtility::resizeY(175)));
}

// The board's number says which picture it shows; only a change of kind switches it.
TEST_F(PurchaseConfirmTest, BoardPictureSwitchesOnlyWithTheKindOfMoney) {
    engine::SpriteFrame* stand = engine::SpriteFrameCache::getInstance()->spriteFrameByName("shop_icon_bubble.png");
    board()->setDisplayFrame(stand);  // a stand-in picture: left alone while the kind stays
    // The board already counts as kind 0, so a diamond confirm has nothing to switch. Setting the
    // background on every call would wipe out the picture set above.
    layer->showConfirmBuyDiamondItem(kBubble, 1, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
    EXPECT_TRUE(board()->isFrameDisplayed(stand));
    EXPECT_EQ(boardKind(), 0);

    // The kind now goes from 0 to 1 and then back to 0, so a switch is checked in both directions.
    layer->showConfirmBuyGoldTicket(ShopProduct::createItemProduct(kFigure), caller, callfuncO_sel(Caller::ok),
                                    callfuncO_sel(Caller::cancel));
    EXPECT_TRUE(showsFrame(board(), "bg_shop_gold.png"));
    EXPECT_EQ(boardKind(), 1);
    layer->showConfirmBuyDiamondFish(kBetta, 1, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
    EXPECT_TRUE(showsFrame(board(), "bg_shop_diamond.png"));
    EXPECT_EQ(boardKind(), 0);
    EXPECT_EQ(pictures().size(), 1u) << "the board was emptied first";
}

// Goods the catalogue has no picture for show the price alone; unknown goods cost 0.
TEST_F(PurchaseConfirmTest, GoodsWithoutPictureShowOnlyTheirPrice) {
    const auto ok = callfuncO_sel(Caller::ok);
    const auto cancel = callfuncO_sel(Caller::cancel);
    // The species without a gold variant still has a gold ticket price, 1, so a missing picture
    // does not mean a missing price. Species 0 and item 317 are unknown, and 2 pieces at 0 still
    // make 0.
    const struct {
        const char* name;
        std::function<void(MessageLayer*, Caller*)> open;
        const char* price;
    } cases[] = {
        {"gold tickets for a species without gold variant",
         [&](MessageLayer* l, Caller* c) {
             l->showConfirmBuyGoldTicket(ShopProduct::createFishProduct(kBlackClownfish), c, ok, cancel);
         },
         "1"},
        {"no species", [&](MessageLayer* l, Caller* c) { l->showConfirmBuyDiamondFish(0, 2, c, ok, cancel); }, "0"},
        {"no item type", [&](MessageLayer* l, Caller* c) { l->showConfirmBuyDiamondItem(317, 1, c, ok, cancel); },
         "0"},
    };
    for (const auto& c : cases) {
        c.open(layer, caller);
        EXPECT_TRUE(pictures().empty()) << c.name;
        ASSERT_NE(price(), nullptr) << c.name;
        EXPECT_EQ(price()->getString(), c.price) << c.name;
    }
    // Three confirms were opened but only the last one is answered, so the log holds one entry.
    // Missing goods do not block the ok button.
    finishOpening();
    tapOn(layer->getOkButton());
    EXPECT_EQ(log, CallLog{"ok:null"});
}

// Without a product there is no picture or price to show, so the board has to stay closed instead
// of opening empty.
TEST_F(PurchaseConfirmTest, GoldTicketConfirmWithoutProductOpensNothing) {
    layer->showConfirmBuyGoldTicket(nullptr, caller, callfuncO_sel(Caller::ok), callfuncO_sel(Caller::cancel));
    expectClosed();
}

}  // namespace
}  // namespace dialog_test
