/*
 * Sells gold fish and interior items for gold tickets in one mixed list, whose order comes from
 * ShopDefine. The codes there are split into fish and item rows, and each GoldTicketBoard then
 * lays itself out on the batches created here. A click leads through the holder, level and ticket
 * checks to a cart and a request for confirmation. useGoldTicketAgree turns the cart into a server
 * command, and the matching response handler removes the new marker and passes the goods to the
 * delegate.
 */
#include "shop/GoldTicketListLayer.h"

#include <vector>

#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "item/ItemFactory.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"
#include "shop/GoldTicketBoard.h"
#include "shop/ShopDefine.h"
#include "shop/ShopListFactory.h"
#include "shop/ShopProduct.h"

namespace {

constexpr const char* kShopSheet = "sheet_shop.png";
// FishListLayer sends 0 in the same place of buyFish.
constexpr Fish::FISH_KIND_TYPE kGoldKind = 1;

// Calls visit for the rows in the batch until it returns false, and skips children that are not
// rows. The loop walks by index, so a visitor must not remove rows from the batch.
template <typename Visit>
void forEachBoard(engine::SpriteBatchNode* rows, Visit visit) {
    const engine::Array* children = rows ? rows->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* row = dynamic_cast<GoldTicketBoard*>(children->objectAtIndex(i));
        if (row && row->getTag() == ShopListBoard::kRowTag && !visit(row)) return;
    }
}

}  // namespace

GoldTicketListLayer* GoldTicketListLayer::create(GoldTicketListLayerDelegate* delegate, const engine::Size& size) {
    GoldTicketListLayer* list = newShopList<GoldTicketListLayer>(size);
    if (!list) return nullptr;
    list->_delegate = delegate;
    list->buildRows(size);
    return list;
}

GoldTicketListLayer::~GoldTicketListLayer() {
    if (_cart) _cart->release();
}

void GoldTicketListLayer::setCart(ShopProduct* cart) { replaceRetained(_cart, cart); }

// Counts from 1, so index 1 reads the first code. An index outside the list gives 0.
int GoldTicketListLayer::_orderby(int index) {
    const std::vector<int> order = ShopDefine::sharedInstance()->getGoldItemOrder();
    if (index < 1 || index > static_cast<int>(order.size())) return 0;
    return order[static_cast<std::size_t>(index - 1)];
}

void GoldTicketListLayer::buildRows(const engine::Size& size) {
    const int n = static_cast<int>(ShopDefine::sharedInstance()->getGoldItemOrder().size());
    // Room for four pictures per row and two rows to spare: 10 codes give 48.
    _rowsBatch = addBatch(kShopSheet, (n + 2) * 4, 0);
    _iconsBatch = addBatch("sheet_fish_shop_icon_g.png", n + 2, 0);
    _namesBatch = addBatch("sheet_fish_shop_name_g.png", n + 2, 0);
    _overlayBatch = addBatch(kShopSheet, (n + 2) * 2, 1);
    const float overlap = WindowUtility::resizeY(12);
    float rowHeight = 0.f;
    // The last code is the bottom row.
    for (int i = 0; i < n; ++i) {
        // With five codes, i = 0 takes the fifth and i = 4 the first, which ends up on top.
        const int code = _orderby(n - i);
        // One comparison tells the two kinds apart, so fish codes must all stay below
        // kItemCodeBase. Taking off the base leaves the plain fish or item type.
        GoldTicketBoard* row = code < ShopDefine::kItemCodeBase
                                   ? GoldTicketBoard::createTypeFish(code - ShopDefine::kFishCodeBase)
                                   : GoldTicketBoard::createTypeItem(code - ShopDefine::kItemCodeBase);
        if (!row) continue;
        row->setIconBatchNode(_iconsBatch);
        row->setNameBatchNode(_namesBatch);
        row->setLockBatchNode(_overlayBatch);
        row->setGoldTicketListLayer(this);
        rowHeight = row->getContentSize().height;
        row->setPosition(size.width / 2, rowHeight * (i + 0.5f) - i * overlap);
        if (_rowsBatch) _rowsBatch->addChild(row);
        // Has to follow the setters and setPosition: without a list layout returns at once, and it
        // takes the height of the parts from the row's position.
        row->layout();
    }
    // Three rows of 100 with an overlap of 12 give 300 - 24 = 276. Without the test for n, an
    // empty list would be one overlap high, because n - 1 is then negative.
    _listContentSize = engine::Size(size.width, n > 0 ? n * rowHeight - (n - 1) * overlap : 0.f);
}

// The mode is compared as well, since a fish and an item can have the same type number. The
// visitor stops at the first match; null means no such row.
GoldTicketBoard* GoldTicketListLayer::findBoard(int mode, int type) const {
    GoldTicketBoard* found = nullptr;
    forEachBoard(_rowsBatch, [&](GoldTicketBoard* row) {
        if (row->getMode() == mode && row->getType() == type) found = row;
        return found == nullptr;
    });
    return found;
}

void GoldTicketListLayer::willOpen() {
    forEachBoard(_rowsBatch, [](GoldTicketBoard* row) {
        // The player's level may have risen since the rows were laid out, so a row still locked is
        // tested again at each opening.
        if (row->isUnlock()) {
            row->startNewAction();
        } else if (GameCore::sharedGameCore()->getPlayer()->getLevel() >= row->buyPossibleLevel()) {
            // Its new marker pulses from the next opening on.
            row->unlock();
        }
        return true;
    });
}

void GoldTicketListLayer::delegateClickedMenuButton(engine::Sprite* sprite) {
    if (!insideBand(sprite)) return;
    GoldTicketBoard* board = nullptr;
    forEachBoard(_rowsBatch, [&](GoldTicketBoard* row) {
        // Rows are told apart by their button itself, so no tag is needed to get from the click to
        // the good.
        if (row->getMenuButton() == sprite) board = row;
        return board == nullptr;
    });
    if (!board) return;
    // A full holder is told before the level and the tickets are looked at.
    if (!roomInHolder(board->isFish())) return;
    Player* player = GameCore::sharedGameCore()->getPlayer();
    if (player->getLevel() < board->buyPossibleLevel()) return;
    // Having exactly the price in tickets is enough. No cart is made when this fails, so an
    // earlier one stays as it was.
    if (player->getGoldTicket() < board->buyGoldTicket()) {
        GameCore::sharedGameCore()->showMessage(Language::lan(104), 0);
        return;
    }
    // A new cart replaces the one that a former confirmation left behind.
    setCart(board->isFish() ? ShopProduct::createFishProduct(board->getType())
                            : ShopProduct::createItemProduct(board->getType()));
    if (_delegate) _delegate->delegate_confirmBuyGoldTicket(_cart);
}

// One piece, whatever the holder's room; the cart stays for a later confirmation.
void GoldTicketListLayer::useGoldTicketAgree() {
    if (!_cart) return;
    const int type = _cart->getType();
    // The mode picks the command and its own success handler. Both take the price from the type in
    // the cart, not from the row that was clicked.
    if (_cart->getMode() == ShopProduct::MODE_ITEM) {
        Server::sharedServer()->buyItem(type, 0, 0, Item::buyGoldTicket(type), 1, this,
                                        jsonhandler_sel(GoldTicketListLayer::response_insertItem));
    } else {
        // The ticket price stands one place after the diamond price that FishListLayer sends; the
        // diamond place is 0 here.
        Server::sharedServer()->buyFish(type, kGoldKind, 0, 0, Fish::buyGoldTicket(type), 1, this,
                                        jsonhandler_sel(GoldTicketListLayer::response_insertFish));
    }
}

// The mode finds the right row, and the caller's function writes the history that belongs to that
// kind, so fish and items can share this path.
void GoldTicketListLayer::dropMarker(int mode, int type, const std::function<bool(int)>& writeHistory) {
    dropMarkerOfBought(findBoard(mode, type), _overlayBatch, type, writeHistory);
}

void GoldTicketListLayer::response_insertFish(JsonMap response) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    engine::Array* fishes = takeBoughtFish(response);
    // Goes through all returned fish, while the item handler looks only at the first. An empty
    // answer writes no history, but the delegate is still called.
    for (unsigned i = 0; i < fishes->count(); ++i) {
        if (auto* fish = dynamic_cast<Fish*>(fishes->objectAtIndex(i))) {
            dropMarker(GoldTicketBoard::MODE_FISH, fish->getFishType(),
                       [player](int type) { return player->writeHistoryBuyFishG(type); });
        }
    }
    if (_delegate) _delegate->delegate_shoppedFish(fishes);
}

// The new items are not added to the aquarium here: the shop adds them after it closed.
void GoldTicketListLayer::response_insertItem(JsonMap response) {
    Player* player = GameCore::sharedGameCore()->getPlayer();
    engine::Array* items = takeBoughtItems(response);
    // One piece is bought at a time, so the first item tells the type for the marker and the
    // history.
    if (items->count() > 0) {
        if (auto* item = dynamic_cast<Item*>(items->objectAtIndex(0))) {
            dropMarker(GoldTicketBoard::MODE_ITEM, item->getItemType(),
                       [player](int type) { return player->writeHistoryBuyItemG(type); });
        }
    }
    // Also called with an empty array, so the delegate must not count on a first item.
    if (_delegate) _delegate->delegate_shoppedItem(items);
}
