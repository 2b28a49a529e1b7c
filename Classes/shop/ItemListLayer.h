#pragma once

#include "Util/AppList.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "shop/ItemCart.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

// What the interior list reports to the shop.
class ItemListLayerDelegate {
public:
    virtual ~ItemListLayerDelegate() = default;

    // The new items (not yet in the aquarium) of a completed purchase.
    virtual void delegate_shoppedItem(engine::Array* items) = 0;
    // A buy button passed its checks: the count board is wanted.
    virtual void delegate_confirmBuyCountItem(Item::ITEM_TYPE type) = 0;
};

// The interior tab's list of the shop. Built anew at every opening of the shop.
class ItemListLayer : public AppList, public MenuButtonDelegate {
public:
    static ItemListLayer* create(ItemListLayerDelegate* delegate, const engine::Size& size);
    ~ItemListLayer() override;

    virtual ItemCart* getCart() { return _cart; }
    // Retains the new cart and releases the old one.
    virtual void setCart(ItemCart* cart);
    void delegateClickedMenuButton(engine::Sprite* sprite) override;

    // The shop has opened.
    void willOpen();
    // The success handler of the purchase command.
    void response_insertItem(JsonMap response);
    // Sends the purchase in the cart (the player confirmed it); nothing without a cart.
    void useDiamondItemAgree();
    // The world rectangle of the first buy button of the type; all zero when there is none.
    engine::Rect getItemBuyButtonRect(Item::ITEM_TYPE type);

private:
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    ItemListLayer() = default;

    ItemListLayerDelegate* _delegate = nullptr;  // not retained
    ItemCart* _cart = nullptr;                   // retained
};
