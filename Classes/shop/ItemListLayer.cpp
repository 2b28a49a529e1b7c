#include "shop/ItemListLayer.h"

#include "shop/ShopListFactory.h"

#include "Util/Sound.h"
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
    if (list) list->_delegate = delegate;
    return list;
}

ItemListLayer::~ItemListLayer() {
    if (_cart) _cart->release();
}

void ItemListLayer::setCart(ItemCart* cart) {
    if (cart == _cart) return;
    if (cart) cart->retain();
    if (_cart) _cart->release();
    _cart = cart;
}

void ItemListLayer::delegateClickedMenuButton(engine::Sprite*) {}

void ItemListLayer::willOpen() {}

// The new items are not added to the aquarium here: the shop adds them after it closed.
void ItemListLayer::response_insertItem(JsonMap response) {
    Sound::cashier();
    GameCore* core = GameCore::sharedGameCore();
    core->getPlayer()->save(response);
    engine::Array* items = nullptr;
    if (WaterBox* waterBox = core->getWaterBoxManager_I()->getCurrentWaterBox()) {
        items = ItemFactory::createRowset(waterBox->getWaterBoxId(), response);
    }
    if (!items) items = engine::Array::create();
    if (_delegate) _delegate->delegate_shoppedItem(items);
}

void ItemListLayer::useDiamondItemAgree() {
    if (!_cart) return;
    const Item::ITEM_TYPE type = _cart->getType();
    const int count = _cart->getCount();
    setCart(nullptr);
    Server::sharedServer()->buyItem(type, 0, Item::buyDiamond(type), 0, count, this,
                                    jsonhandler_sel(ItemListLayer::response_insertItem));
}

engine::Rect ItemListLayer::getItemBuyButtonRect(Item::ITEM_TYPE) { return engine::Rect(); }
