/*
 * Makes and fills one row that sells either a gold fish or an interior item for gold tickets. The
 * mode chosen at creation decides whether Fish or Item answers for level, prices and pictures. The
 * parts do not all belong to the row: icon and name go to the list's batches or to the list
 * itself. A row starts with either its buy parts or a lock cover, and unlock later changes the
 * second state into the first.
 */
#include "shop/GoldTicketBoard.h"

#include "Util/MenuButton.h"
#include "Util/WindowUtility.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "shop/GoldTicketListLayer.h"

GoldTicketBoard* GoldTicketBoard::createTypeFish(int fishType) { return create(MODE_FISH, fishType); }

GoldTicketBoard* GoldTicketBoard::createTypeItem(int itemType) { return create(MODE_ITEM, itemType); }

GoldTicketBoard* GoldTicketBoard::create(int mode, int type) {
    GoldTicketBoard* row = createRow<GoldTicketBoard>("bg_shop_g.png");
    if (!row) return nullptr;
    row->_mode = mode;
    row->_type = type;
    auto place = [row](const char* frame, float x, float y) {
        if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
            sprite->setPosition(WindowUtility::resizeX(x), WindowUtility::resizeY(y));
            row->addChild(sprite);
        }
    };
    // Only fish rows have this box, as only they get a growth time in layout.
    if (mode == MODE_FISH) place("bg_shop_time.png", 150, 29);
    place("shop_buy_gold.png", 406, 70);
    place("bg_shop_sell_coin.png", 406, 25);
    return row;
}

int GoldTicketBoard::buyPossibleLevel() const {
    return isFish() ? Fish::buyPossibleLevel(_type) : Item::buyPossibleLevel(_type);
}

int GoldTicketBoard::buyGoldTicket() const { return isFish() ? Fish::buyGoldTicket(_type) : Item::buyGoldTicket(_type); }

// Fish have a sale value of their own for the gold kind, while items use their ordinary sell
// price.
int GoldTicketBoard::sellValue() const { return isFish() ? Fish::sellGoldTicket(_type) : Item::sellPrice(_type); }

bool GoldTicketBoard::boughtBefore() const {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    return isFish() ? player->checkHistoryBoughtFishG(_type) : player->checkHistoryBoughtItemG(_type);
}

// An item's frame of the same name in the interior list's sheet may be the
// one the frame cache holds; such a sprite goes on the list itself.
void GoldTicketBoard::placeOnList(engine::SpriteBatchNode* batch, engine::Sprite* sprite) {
    // A batch node draws its children with one texture, so a sprite from another sheet cannot go
    // into it. The list also takes the sprite when there is no batch.
    if (batch && batch->getTexture() == sprite->getTexture()) {
        batch->addChild(sprite);
    } else {
        _list->addChild(sprite);
    }
}

void GoldTicketBoard::layout() {
    if (!_list) return;
    const float dx = WindowUtility::resizeX(4);
    // Icon, name and prices are placed in the list's coordinates, so the row must have its final
    // position before layout runs. Moving the row later would leave them behind.
    const float rowY = getPositionY();
    const char* icon = isFish() ? Fish::shopThumbnailFileG(_type) : Item::shopThumbnailFile(_type);
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(icon)) {
        sprite->setPosition(dx + WindowUtility::resizeX(70), rowY);
        placeOnList(_iconBatchNode, sprite);
    }
    const char* name = isFish() ? Fish::shopNameFileG(_type) : Item::shopNameFile(_type);
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name)) {
        // Half the width is added so that names of different lengths all start at the same left
        // edge.
        sprite->setPosition(dx + WindowUtility::resizeX(144) + sprite->getContentSize().width / 2,
                            rowY + WindowUtility::resizeY(20));
        placeOnList(_nameBatchNode, sprite);
    }
    // One design unit lower than the other lists' price.
    _list->addPriceLabels(buyGoldTicket(), sellValue(), rowY, WindowUtility::resizeY(21));
    if (isFish()) _list->addGrowthTime(this, _type, rowY);
    // Reaching the level exactly is enough. The row gets either the buy parts or the cover, not
    // both.
    if (GameCore::sharedGameCore()->getPlayer()->getLevel() >= buyPossibleLevel()) {
        addBuyParts();
    } else {
        _list->addLockCover(this, rowY, buyPossibleLevel());
    }
}

void GoldTicketBoard::unlock() {
    if (_list) {
        _list->removeLockCover(this);
    } else {
        ShopListBoard::unlock();
    }
    // The level is tested again, so an early call adds no button. Without a list there is nothing
    // that could create one.
    if (_list && GameCore::sharedGameCore()->getPlayer()->getLevel() >= buyPossibleLevel()) addBuyParts();
}

void GoldTicketBoard::addBuyParts() {
    // Both layout and unlock lead here; the test keeps a row from getting a second button and
    // marker.
    if (_menuButton) return;
    // The list finds the clicked row by comparing this pointer, so it must stay the button that is
    // shown.
    _menuButton = _list->addBuyButton(this, _type, "btn_buy.png");
    // The marker goes into the batch that the list also hands to dropMarkerOfBought when the good
    // has been bought.
    if (!boughtBefore()) _list->addNewMarker(this, getPositionY(), "shop_new.png", _lockBatchNode);
}
