#pragma once

#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "shop/ShopGoodsList.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine
class GoldTicketBoard;
class ShopProduct;

// What the gold-ticket list reports to the shop.
class GoldTicketListLayerDelegate {
public:
    virtual ~GoldTicketListLayerDelegate() = default;

    virtual void delegate_shoppedFish(engine::Array* fishes) = 0;
    virtual void delegate_shoppedItem(engine::Array* items) = 0;
    // The good needs the player's confirmation.
    virtual void delegate_confirmBuyGoldTicket(ShopProduct* product) = 0;
};

// The gold-ticket tab's list of the shop: gold fish and a few interior items,
// one piece per purchase, in the order of ShopDefine. Built anew at every
// opening of the shop.
class GoldTicketListLayer : public ShopRowsList {
public:
    static GoldTicketListLayer* create(GoldTicketListLayerDelegate* delegate, const engine::Size& size);
    ~GoldTicketListLayer() override;

    // The good that last passed the buy checks; retained.
    virtual ShopProduct* getCart() { return _cart; }
    virtual void setCart(ShopProduct* cart);
    void delegateClickedMenuButton(engine::Sprite* sprite) override;

    // The code at the 1-based position of the order; 0 outside it.
    static int _orderby(int index);

    // Markers pulse; rows whose level has been reached since the build unlock.
    void willOpen();
    // The player confirmed the good in the cart: one piece is bought.
    void useGoldTicketAgree();
    void response_insertFish(JsonMap response);
    void response_insertItem(JsonMap response);

    // The row of the good; null when there is none.
    GoldTicketBoard* findBoard(int mode, int type) const;

private:
    friend class GoldTicketBoard;
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    GoldTicketListLayer() = default;

    void buildRows(const engine::Size& size);
    bool checkHolderSpace(bool fish);
    void dropMarker(int mode, int type, const std::function<bool(int)>& writeHistory);

    GoldTicketListLayerDelegate* _delegate = nullptr;  // not retained
    ShopProduct* _cart = nullptr;                      // retained
};
