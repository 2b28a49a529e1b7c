#pragma once

#include "Util/AppList.h"
#include "engine/Geometry.h"

namespace engine {
class Array;
}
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

// The gold-ticket tab's list of the shop. So far the least the shop needs: no
// rows yet, so there is never a good to confirm.
class GoldTicketListLayer : public AppList {
public:
    static GoldTicketListLayer* create(GoldTicketListLayerDelegate* delegate, const engine::Size& size);

    // The shop has opened.
    void willOpen() {}
    // The player confirmed the waiting good.
    void useGoldTicketAgree() {}

private:
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    GoldTicketListLayer() = default;

    GoldTicketListLayerDelegate* _delegate = nullptr;  // not retained
};
