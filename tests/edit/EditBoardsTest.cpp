// The fish and item edit boards: the resize button by growth, the item
// board's buttons, the sell window's places, price and answer, the back key,
// the item edit mode opened by a purchase, and pictures of the boards.
#include "EditFixture.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "item/ItemFactory.h"
#include "model/Player.h"

namespace edittest {
namespace {

class EditBoardsTest : public EditTest {
protected:
    void savePicture(const std::string& name) {
        frames(1);
        engine::Image picture;
        ASSERT_TRUE(director()->renderPicture(&picture));
        ASSERT_TRUE(engine::saveImageFile(picture, name));
    }
    std::string saleAnswer(int itemId) {
        return "{\"exception\":0,\"item_id\":" + std::to_string(itemId) + ",\"gold\":1500,\"purchase_gold\":300}";
    }
};

// Tests the resize rule: a young fish shows the dimmed picture, the same fish full grown the working button.
TEST_F(EditBoardsTest, TheResizeButtonWaitsForTheFishToGrow) {
    start();
    FishEditLayer* board = home->getFishEditLayer();
    Fish* young = fish(3);
    ASSERT_FALSE(young->getFullGrown());
    longPress(young);
    ASSERT_TRUE(mode->isFishEditMode());
    EXPECT_TRUE(board->isBoardVisible());
    EXPECT_TRUE(board->getResizeOff()->isVisible());
    EXPECT_FALSE(board->getResizeButton()->isVisible());
    savePicture("fish_edit_board_young.png");

    young->fullGrown();
    // The next touch on the fish shows the board again.
    down(grip(young));
    frames(1);
    EXPECT_TRUE(board->getResizeButton()->isVisible());
    EXPECT_FALSE(board->getResizeOff()->isVisible());
    up(grip(young));
    savePicture("fish_edit_board.png");

    const auto before = young->getScaleType();
    EXPECT_FALSE(board->getChangedSize());
    tap(board->getResizeButton());
    EXPECT_TRUE(board->getChangedSize());
    EXPECT_NE(young->getScaleType(), before);
}

// Tests the item board's buttons: turn mirrors the focus item, and the overlays' resize button takes no touch.
TEST_F(EditBoardsTest, TheItemBoardTurnsAndResizes) {
    start();
    ItemEditLayer* board = home->getItemEditLayer();
    Item* plant = item(11);
    longPress(plant);
    ASSERT_TRUE(board->getBoard()->isVisible());
    EXPECT_TRUE(board->getSellButton()->canTouch());
    EXPECT_TRUE(board->getResizeButton()->canTouch());
    savePicture("item_edit_board.png");
    const bool flipped = plant->getSprite()->isFlipX();
    tap(board->getTurnButton());
    EXPECT_NE(plant->getSprite()->isFlipX(), flipped);
    const auto scale = plant->getScaleType();
    tap(board->getResizeButton());
    EXPECT_NE(plant->getScaleType(), scale);

    for (Item::ITEM_TYPE overlay : {208, 246}) {
        SCOPED_TRACE(overlay);
        Item* other = ItemFactory::createItem(overlay);
        ASSERT_NE(other, nullptr);
        board->hidden();
        board->show(other);
        EXPECT_FALSE(board->getResizeButton()->canTouch());
        EXPECT_TRUE(board->getTurnButton()->canTouch());
    }
}

// Tests the price label's scale by the length of the price: 1.0 up to 5 characters, 0.9 at 6, 0.8 from 7.
TEST(ItemEditPriceTest, ThePriceShrinksWithItsLength) {
    const struct {
        const char* price;
        float scale;
    } rows[] = {{"20", 1.f}, {"99999", 1.f}, {"100000", 0.9f}, {"1000000", 0.8f}, {"99999999", 0.8f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.price);
        EXPECT_FLOAT_EQ(ItemEditLayer::priceScale(std::string(row.price).size()), row.scale);
    }
}

// Tests where the sell window opens: clear of the tank board at the top and at the bottom.
TEST_F(EditBoardsTest, TheSellWindowKeepsTheTankBoardUncovered) {
    start();
    ItemEditLayer* board = home->getItemEditLayer();
    longPress(item(11));
    const float boardY = board->getBoard()->getPositionY();
    ASSERT_TRUE(water->isTopWaterboxSelectBoard());
    tap(board->getSellButton());
    ASSERT_TRUE(board->isShowSellBoard());
    EXPECT_FALSE(board->getBoard()->isVisible());
    EXPECT_FLOAT_EQ(board->getSellWindow()->getPositionY(), boardY - WindowUtility::resizeY(30));
    const std::string price = board->getPriceLabel()->getString();
    EXPECT_EQ(price, std::to_string(Item::sellPrice(20)));
    EXPECT_FLOAT_EQ(board->getPriceLabel()->getScale(), ItemEditLayer::priceScale(price.size()));
    engine::Node* picture = board->getSellWindow()->getChildByTag(ItemEditLayer::kPictureTag);
    engine::Node* name = board->getSellWindow()->getChildByTag(ItemEditLayer::kNameTag);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(picture->getUserObject(), item(11));
    // Side by side, centred, 20 apart.
    const float gap = name->boundingBox().getMinX() - picture->boundingBox().getMaxX();
    EXPECT_NEAR(gap, WindowUtility::resizeX(20), 0.01f);
    EXPECT_NEAR(picture->boundingBox().getMinX() + name->boundingBox().getMaxX(),
                board->getSellWindow()->getContentSize().width, 0.01f);
    savePicture("item_sell_window.png");

    // The back key closes the window as its no button, and nothing else.
    home->keyBackClicked();
    EXPECT_FALSE(board->isShowSellBoard());
    EXPECT_TRUE(board->getBoard()->isVisible());
    EXPECT_TRUE(mode->isItemEditMode());
    EXPECT_EQ(board->getSellWindow()->getChildByTag(ItemEditLayer::kPictureTag), nullptr);

    tap(water->getBoardFlipButton());
    ASSERT_FALSE(water->isTopWaterboxSelectBoard());
    tap(board->getSellButton());
    EXPECT_FLOAT_EQ(board->getSellWindow()->getPositionY(), boardY + WindowUtility::resizeY(70));
    tap(board->getNoButton());
    EXPECT_FALSE(board->isShowSellBoard());
}

// Tests a sale: the item leaves the aquarium and the layer, the money comes from the answer, and the next item
// becomes the focus; selling the last one leaves the mode running without a focus.
TEST_F(EditBoardsTest, ASoldItemLeavesAndTheNextTakesTheFocus) {
    start();
    ItemEditLayer* board = home->getItemEditLayer();
    httpsServer->answerPage(kRoute, "item_delete", test_support::ServerAnswer::json(saleAnswer(11)));
    Item* plant = item(11);
    longPress(plant);
    engine::Sprite* sprite = plant->getSprite();
    sprite->retain();
    tap(board->getSellButton());
    tap(board->getYesButton());
    flushCommands();
    EXPECT_EQ(pages().front(), "item_delete");
    EXPECT_EQ(httpsServer->requests().front().field("item_id"), "11");
    EXPECT_EQ(item(11), nullptr);
    EXPECT_EQ(sprite->getParent(), nullptr);
    sprite->release();
    EXPECT_FALSE(board->isShowSellBoard());
    EXPECT_EQ(GameCore::sharedGameCore()->getPlayer()->getSystemGold(), 1500);
    EXPECT_EQ(played("drawer_01.ogg"), 1);
    ASSERT_TRUE(mode->isItemEditMode());
    EXPECT_EQ(mode->getFocusItem(), item(12));
    EXPECT_TRUE(board->getBoard()->isVisible());

    httpsServer->answerPage(kRoute, "item_delete", test_support::ServerAnswer::json(saleAnswer(12)));
    tap(board->getSellButton());
    tap(board->getYesButton());
    flushCommands();
    EXPECT_EQ(currentWaterBox()->getItems()->count(), 0u);
    EXPECT_TRUE(mode->isItemEditMode());
    EXPECT_EQ(mode->getFocusItem(), nullptr);
    // A touch in the emptied aquarium finds nothing to take.
    down(engine::Vec2(300.f, 200.f));
    up(engine::Vec2(300.f, 200.f));
    EXPECT_FALSE(mode->getSuccessTouchFocus());
}

// Tests the item edit mode the shop opens after a purchase: no storage button and no tank board, the bought
// item on the sand band, and the close clears the purchase flag.
TEST_F(EditBoardsTest, ABoughtItemEntersTheEditModeOnTheSand) {
    start();
    Item* bought = ItemFactory::createItem(20);
    ASSERT_NE(bought, nullptr);
    water->setSuccessBuyItemEditMode(true);
    currentWaterBox()->addItem(bought);
    water->putItem(bought, true);
    mode->directEditMode(bought);
    ASSERT_TRUE(mode->isItemEditMode());
    EXPECT_EQ(mode->getFocusItem(), bought);
    EXPECT_TRUE(home->getItemEditLayer()->getBoard()->isVisible());
    EXPECT_TRUE(water->getCloseButton()->isVisible());
    EXPECT_FALSE(water->getBoxButton()->isVisible());
    EXPECT_FALSE(water->getSelectBoard()->isVisible());
    EXPECT_TRUE(director()->getScheduler()->isTargetPaused(home));

    bought->getSprite()->setPosition(200.f, 30.f);
    const engine::Vec2 from = grip(bought);
    down(from);
    frames(1);
    moveTo(from, engine::Vec2(from.x, 400.f));
    EXPECT_FLOAT_EQ(bought->getSprite()->getPositionY(), WindowUtility::resizeY(66));
    up(engine::Vec2(from.x, 400.f));
    closeMode();
    EXPECT_FALSE(water->getSuccessBuyItemEditMode());
    EXPECT_TRUE(mode->isNormalMode());
}

}  // namespace
}  // namespace edittest
