/*
 * Builds the shop's interior list and carries a purchase from the tap to its result. create() lays
 * out the ordinary rows and, during a sale, stacks three limited rows above them. A buy button
 * leads to buyWithCoins() or buyWithDiamonds(), which ask the delegate for a count, and
 * useDiamondItemAgree() later sends what setCart() has stored. The server's answer reaches
 * response_insertItem(), which drops the new marker and hands the items to the delegate. A coin
 * purchase in the tutorial skips the server and calls that handler directly.
 */
#include "shop/ItemListLayer.h"

#include <cstdio>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/Sound.h"
#include "Util/WindowUtility.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "model/CampaignManager.h"
#include "side/MessageTable.h"
#include "shop/ShopListBoard.h"
#include "shop/ShopListFactory.h"
#include "engine/Array.h"
#include "item/Item.h"
#include "item/ItemFactory.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerHandlers.h"

ItemListLayer* ItemListLayer::create(ItemListLayerDelegate* delegate, const engine::Size& size) {
    ItemListLayer* list = newShopList<ItemListLayer>(size);
    if (!list) return nullptr;
    list->_delegate = delegate;
    list->buildRows(size);
    GameCore* core = GameCore::sharedGameCore();
    // The limited rows are stacked on the top ordinary row and counted together with the others,
    // so buildRows() has to run first.
    if (core->getCampaignManager()->existLimitItemInShop() && core->haveFinishedTutorial()) {
        list->buildLimitedRows(size);
    }
    return list;
}

ItemListLayer::~ItemListLayer() {
    if (_cart) _cart->release();
}

void ItemListLayer::setCart(ItemCart* cart) { replaceRetained(_cart, cart); }

bool ItemListLayer::boughtBefore(int type) const {
    return GameCore::sharedGameCore()->getPlayer()->checkHistoryBoughtItem(type);
}

ShopListBoard* ItemListLayer::createRow(int type) {
    const bool light = Item::buyDiamond(type) != 0 && (Item::isSpotLight(type) || Item::isLargeLight(type));
    ItemShopListBoard* row = ItemShopListBoard::createWithSpriteFrameName(light ? "bg_shop_list_light.png" : "bg_shop_list.png");
    if (row) row->setType(type);
    return row;
}

void ItemListLayer::buildLimitedRows(const engine::Size& size) {
    _eventRowsBatch = engine::SpriteBatchNode::create("sheet_event.png", 29);
    _eventIconsBatch = engine::SpriteBatchNode::create("sheet_event_icon.png", 29);
    // Both batches exist or neither does: a null batch later means that there are no limited rows.
    if (!_eventRowsBatch || !_eventIconsBatch) {
        _eventRowsBatch = _eventIconsBatch = nullptr;
        return;
    }
    addChild(_eventRowsBatch);
    addChild(_eventIconsBatch);
    const float dx = WindowUtility::resizeX(4);
    const float overlap = WindowUtility::resizeY(12);
    const bool japanese = MessageTable::isJapanese();
    for (int k = 0; k < 3; ++k) {
        // The types run from 316 at the bottom to 314 at the top.
        const Item::ITEM_TYPE type = 316 - k;
        ItemShopListBoard* row = ItemShopListBoard::createWithSpriteFrameName("bg_shop_e_diamond.png");
        if (!row) continue;
        row->setType(type);
        const float h = row->getContentSize().height;
        // Rows stack upwards, each overlapping its lower neighbour. With h = 100 and overlap = 12,
        // the first centre lies 38 above the top edge of the ordinary rows, and each further one
        // 88 higher.
        const float rowY = _topRowY + _topRowHeight / 2 - overlap + (k + 0.5f) * h - k * overlap;
        row->setPosition(size.width / 2, rowY);
        _eventRowsBatch->addChild(row);
        _lastRowHeight = h;
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(Item::shopThumbnailFile(type))) {
            icon->setPosition(dx + WindowUtility::resizeX(70), rowY);
            _eventIconsBatch->addChild(icon);
        }
        if (engine::Sprite* name = engine::Sprite::createWithSpriteFrameName(Item::shopNameFile(type))) {
            name->setPosition(dx + WindowUtility::resizeX(144) + name->getContentSize().width / 2,
                              rowY + WindowUtility::resizeY(20));
            _eventRowsBatch->addChild(name);
        }
        addPriceLabels(type, Item::buyDiamond(type), rowY);
        // Both texts name the same moment, as 23:59 in Japan is 14:59 UTC. They are fixed here and
        // not read from the campaign manager.
        engine::LabelTTF* ends = japanese ? AppToolBox::generateLabel("2月14日 23:59 まで", 20)
                                          : AppToolBox::generateLabel("ENDS 14 Feb 14:59 (UTC)", 16);
        if (ends) {
            ends->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            ends->setPosition(dx + WindowUtility::resizeX(254), rowY - WindowUtility::resizeY(19));
            addChild(ends);
        }
        addBuyButton(row, type, "btn_xmas_buy.png");
        if (!boughtBefore(type)) addNewMarker(row, rowY, "shop_xmas_new.png", _eventIconsBatch);
    }
    // n rows share n - 1 overlaps: ten ordinary and three limited rows with h = 100 and overlap =
    // 12 give 1300 - 144 = 1156.
    const int n = _rowCount + 3;
    _listContentSize = engine::Size(size.width, _lastRowHeight * n - overlap * (n - 1));
}

void ItemListLayer::willOpen() {
    ShopGoodsList::willOpen();
    const engine::Array* rows = _eventRowsBatch ? _eventRowsBatch->getChildren() : nullptr;
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* row = dynamic_cast<ShopListBoard*>(rows->objectAtIndex(i));
        // The batch also holds the name pictures, so rows are picked out by class and tag.
        if (row && row->getTag() == ShopListBoard::kRowTag) row->startNewAction();
    }
}

bool ItemListLayer::checkHolderSpace() { return roomInHolder(false); }

void ItemListLayer::buyWithCoins(int type) {
    GameCore* core = GameCore::sharedGameCore();
    if (core->haveFinishedTutorial()) {
        if (_delegate) _delegate->delegate_confirmBuyCountItem(type);
        return;
    }
    // The tutorial's purchase is answered here: always item type 1 in aquarium 1.
    char text[256];
    // The text imitates a server answer so that the usual handler can process it. The gold value
    // is the balance after payment: 500 coins and a price of 120 give 380.
    std::snprintf(text, sizeof text,
                  "{\"gold\":%d,\"item_0\":{\"c_w_b_i\":1,\"item_id\":1,\"item_no\":1,\"item_x\":0,\"item_y\":0,"
                  "\"item_z\":0,\"item_scale_type\":3,\"item_flip_x\":0}}",
                  core->getPlayer()->getSystemGold() - Item::buyPrice(type));
    response_insertItem(Server::convertPicoJson(text));
}

void ItemListLayer::buyWithDiamonds(int type) {
    // An older cart must not survive into the new confirmation: until setCart() stores a new one,
    // useDiamondItemAgree() sends nothing.
    setCart(nullptr);
    if (_delegate) _delegate->delegate_confirmBuyCountItem(type);
}

// The new items are not added to the aquarium here: the shop adds them after it closed.
void ItemListLayer::response_insertItem(JsonMap response) {
    GameCore* core = GameCore::sharedGameCore();
    engine::Array* items = takeBoughtItems(response);
    if (items->count() > 0) {
        // A purchase is sent for a single type, so the first item is enough to find the row whose
        // marker goes.
        if (auto* item = dynamic_cast<Item*>(items->objectAtIndex(0))) {
            Player* player = core->getPlayer();
            const bool limited = item->isLimitItem();
            // A limited item changes no marker when the limited rows were not built.
            engine::SpriteBatchNode* rows = limited ? _eventRowsBatch : _rowsBatch;
            engine::SpriteBatchNode* markers = limited ? _eventIconsBatch : _overlayBatch;
            dropMarkerOfBought(rows, markers, item->getItemType(),
                               [player](int type) { return player->writeHistoryBuyItem(type); });
        }
    }
    if (_delegate) _delegate->delegate_shoppedItem(items);
}

void ItemListLayer::useDiamondItemAgree() {
    if (!_cart) return;
    // Type and count are read before the cart is released. Because it is emptied before sending, a
    // second confirmation finds no cart and sends nothing.
    const Item::ITEM_TYPE type = _cart->getType();
    const int count = _cart->getCount();
    setCart(nullptr);
    Server::sharedServer()->buyItem(type, 0, Item::buyDiamond(type), 0, count, this,
                                    jsonhandler_sel(ItemListLayer::response_insertItem));
}

engine::Rect ItemListLayer::getItemBuyButtonRect(Item::ITEM_TYPE type) { return buyButtonRect(type); }
