#pragma once

#include "Util/AppList.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"

// What the experience list reports to the shop.
class ExpListLayerDelegate {
public:
    virtual ~ExpListLayerDelegate() = default;

    virtual void delegate_shoppedExp() = 0;
    virtual void delegate_shoppedExpLevelup() = 0;
    // The pack needs the player's confirmation.
    virtual void delegate_confirmBuyDiamondExp(int pack) = 0;
};

// The experience tab's list of the shop. So far the least the shop needs: the
// pack waiting for confirmation and the purchase answer; no rows yet.
class ExpListLayer : public AppList {
public:
    static ExpListLayer* create(ExpListLayerDelegate* delegate, const engine::Size& size);

    // The pack waiting for the player's confirmation; 0 for none.
    virtual int getCart() { return _cart; }
    virtual void setCart(int pack) { _cart = pack; }

    // The success handler of the purchase command.
    void response_insertExp(JsonMap response);

private:
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    ExpListLayer() = default;

    ExpListLayerDelegate* _delegate = nullptr;  // not retained
    int _cart = 0;
};
