/*
 * Builds the rows of experience packs and carries a purchase from the click to the player's saved
 * totals. The pack number travels as the button's tag, then as the cart, and finally as an
 * argument of the server command. A click only fills the cart and asks the delegate for
 * confirmation; useDiamondExpAgree sends the command afterwards. The success handler saves the
 * answer first and then reports to the delegate, so the shop sees the new totals.
 */
#include "shop/ExpListLayer.h"

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/PNAtlas.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"
#include "shop/ExpShopListBoard.h"
#include "shop/ShopListFactory.h"

namespace {

constexpr int kBatchCapacity = 29;
constexpr int kTopLevel = 450;

// Gives null when the batch cannot be created. addToBatch accepts that null and adds nothing, so a
// missing sheet costs only its pictures.
engine::SpriteBatchNode* addBatch(engine::Node* list, const char* picture, int z) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(picture, kBatchCapacity);
    if (batch) list->addChild(batch, z);
    return batch;
}

engine::Sprite* addToBatch(engine::SpriteBatchNode* batch, const char* frame, float x, float y) {
    engine::Sprite* sprite = batch ? engine::Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!sprite) return nullptr;
    sprite->setPosition(x, y);
    batch->addChild(sprite);
    return sprite;
}

}  // namespace

ExpListLayer* ExpListLayer::create(ExpListLayerDelegate* delegate, const engine::Size& size) {
    ExpListLayer* list = newShopList<ExpListLayer>(size);
    if (!list) return nullptr;
    list->_delegate = delegate;
    list->buildRows(size);
    return list;
}

void ExpListLayer::buildRows(const engine::Size& size) {
    _rowsBatch = addBatch(this, "sheet_shop.png", 0);
    engine::SpriteBatchNode* iconBacks = addBatch(this, "sheet_shop_8888.png", 0);
    // Drawn one level above the other two batches, so that the icons and captions lie over the row
    // pictures and the icon backs.
    _iconsBatch = addBatch(this, "sheet_shop.png", 1);
    const float dx = WindowUtility::resizeX(4);
    const float overlap = WindowUtility::resizeY(12);
    float rowHeight = 0.f;
    // Pack 7 at the bottom, pack 1 on top.
    for (int i = 0; i < ExpShopListBoard::kPacks; ++i) {
        const int pack = ExpShopListBoard::kPacks - i;
        ExpShopListBoard* row = ExpShopListBoard::createWithSpriteFrameName("bg_shop_list.png");
        // The slot of a skipped row stays empty, because the other rows take their height from i
        // and not from the number of rows built.
        if (!row || !_rowsBatch) continue;
        row->setNo(pack);
        const engine::Size rowSize = row->getContentSize();
        rowHeight = rowSize.height;
        // Rows are stacked from the bottom and each covers a strip of its neighbour. With a height
        // of 100 and an overlap of 12, row 2 has its centre at 250 - 24 = 226.
        const float rowY = rowSize.height * (i + 0.5f) - i * overlap;
        row->setPosition(size.width / 2, rowY);
        _rowsBatch->addChild(row);

        if (engine::Sprite* priceBack = engine::Sprite::createWithSpriteFrameName("bg_shop_buy_diamond.png")) {
            priceBack->setAnchorPoint(engine::Vec2(0, 0));
            priceBack->setPosition(WindowUtility::resizeX(406), WindowUtility::resizeY(48));
            row->addChild(priceBack);
        }
        const float iconX = dx + WindowUtility::resizeX(70);
        addToBatch(iconBacks, "shop_icon_exp_bg.png", iconX, rowY);
        addToBatch(_iconsBatch, "shop_icon_exp.png", iconX, rowY);
        float captionX = dx + WindowUtility::resizeX(152);
        if (engine::Sprite* caption = addToBatch(_iconsBatch, "shop_exp.png", captionX, rowY)) {
            // captionX starts as the caption's left edge and becomes its centre here. The amount
            // and the price below are both placed from this new value, so another caption width
            // moves them too.
            captionX += caption->getContentSize().width / 2;
            caption->setPositionX(captionX);
        }
        if (engine::LabelAtlas* value =
                PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE_AMOUNT, ExpShopListBoard::expValue(pack))) {
            // The amount is anchored at its left edge and the price at its right edge, so longer
            // numbers grow towards each other and the outer edges stay in line.
            value->setAnchorPoint(engine::Vec2(0, 0.5f));
            value->setPosition(captionX + WindowUtility::resizeX(28), rowY - WindowUtility::resizeY(19));
            addChild(value);
        }
        if (engine::LabelAtlas* price =
                PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_BUY_PRICE, ExpShopListBoard::expPrice(pack))) {
            price->setAnchorPoint(engine::Vec2(1, 0.5f));
            price->setPosition(captionX + WindowUtility::resizeX(446), rowY);
            addChild(price);
        }
        if (MenuButton* button = MenuButton::createWithSpriteFrameName("btn_buy.png", this)) {
            // The click handler reads the pack back from this tag.
            button->setTag(pack);
            button->autoRefreshFixBoundingBox();
            button->setPosition(rowSize.width - WindowUtility::resizeX(86), rowSize.height / 2);
            row->addChild(button);
            _menuButtonList->addObject(button);
        }
    }
    const int n = ExpShopListBoard::kPacks;
    // Seven rows share six overlaps, hence n - 1.
    _listContentSize = engine::Size(size.width, n * rowHeight - (n - 1) * overlap);
}

void ExpListLayer::delegateClickedMenuButton(engine::Sprite* button) {
    if (!button || !button->getParent()) return;
    // The button's position is relative to its row, so the row has to convert it before it can be
    // compared with the band of the list.
    const float y = button->getParent()->convertToWorldSpace(button->getPosition()).y;
    // A button whose position is on or beyond the edge of the visible band is ignored, since rows
    // scrolled out of view still exist.
    if (y >= getTopY() || y <= getBottomY()) return;
    const int pack = button->getTag();
    GameCore* core = GameCore::sharedGameCore();
    Player* player = core->getPlayer();
    // Tested before the diamonds, so a player at level 450 gets this message even when the pack
    // would also be too expensive.
    if (player->getLevel() == kTopLevel) {
        core->showMessage(Language::lan(36), 0);
        return;
    }
    if (player->getDiamond() >= ExpShopListBoard::expPrice(pack)) {
        // The cart is filled before the delegate is called, because the later confirmation takes
        // the pack from the cart. A balance equal to the price is enough.
        setCart(pack);
        if (_delegate) _delegate->delegate_confirmBuyDiamondExp(pack);
        return;
    }
    core->showMessage(Language::lan(4), 0);
}

void ExpListLayer::useDiamondExpAgree() {
    // Needs a pack in the cart, put there by the click handler. The price comes from the same
    // table as the check at the click.
    Server::sharedServer()->buyExp(_cart, 0, ExpShopListBoard::expPrice(_cart), this,
                                   jsonhandler_sel(ExpListLayer::response_insertExp));
}

void ExpListLayer::response_insertExp(JsonMap response) {
    Sound::cashier();
    Player* player = GameCore::sharedGameCore()->getPlayer();
    player->saveSystemGold(response);
    player->saveSystemDiamond(response);
    player->saveBuyGold(response);
    player->saveBuyDiamond(response);
    player->saveTotalExperienceNotLevelup(response);
    // The presence of the key alone decides, not its value. The three holder limits are saved only
    // in this case, and before the level-up board is shown.
    const bool levelup = hasJsonKey(response, "challenge_levelup");
    if (levelup) {
        player->saveFishHolderLimit(response);
        player->saveItemHolderLimit(response);
        player->saveFriendHolderLimit(response);
        GameCore::sharedGameCore()->showLevelupBoard(response);
    }
    if (_delegate) {
        if (levelup) {
            _delegate->delegate_shoppedExpLevelup();
        } else {
            _delegate->delegate_shoppedExp();
        }
    }
    // Reads the total back from the player, so it has to stay after the save of the experience
    // above.
    dovunative::NativeCodeLauncher::reportScore(player->getTotalExperience());
}
