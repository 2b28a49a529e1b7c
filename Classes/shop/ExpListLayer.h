#pragma once

#include "Util/AppList.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "shop/ShopGoodsList.h"

// What the experience list reports to the shop.
class ExpListLayerDelegate {
public:
    virtual ~ExpListLayerDelegate() = default;

    virtual void delegate_shoppedExp() = 0;
    virtual void delegate_shoppedExpLevelup() = 0;
    // The pack needs the player's confirmation.
    virtual void delegate_confirmBuyDiamondExp(int pack) = 0;
};

// The experience tab's list of the shop: the seven packs for diamonds, pack 1
// on top. Built anew at every opening of the shop.
class ExpListLayer : public AppList, public List, public MenuButtonDelegate {
public:
    static ExpListLayer* create(ExpListLayerDelegate* delegate, const engine::Size& size);

    // The pack waiting for the player's confirmation; 0 for none.
    virtual int getCart() { return _cart; }
    virtual void setCart(int pack) { _cart = pack; }
    // A buy button was released; its tag is the pack.
    void delegateClickedMenuButton(engine::Sprite* button) override;

    // The shop opens: no pack waits.
    void willOpen() { setCart(0); }
    // The success handler of the purchase command.
    void response_insertExp(JsonMap response);
    // Sends the purchase of the pack in the cart (the player confirmed it).
    void useDiamondExpAgree();

private:
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    ExpListLayer() = default;

    void buildRows(const engine::Size& size);

    ExpListLayerDelegate* _delegate = nullptr;  // not retained
    int _cart = 0;
};
