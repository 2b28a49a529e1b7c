#pragma once

#include "Util/AppList.h"
#include "Util/MenuButtonDelegate.h"
#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "shop/FishCart.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

// What the fish list reports to the shop.
class FishListLayerDelegate {
public:
    virtual ~FishListLayerDelegate() = default;

    // The new fish of a completed purchase.
    virtual void delegate_shoppedFish(engine::Array* fishes) = 0;
    // A buy button passed its checks: the count board is wanted.
    virtual void delegate_confirmBuyCountFish(Fish::FISH_TYPE type) = 0;
};

// The fish tab's list of the shop. Built anew at every opening of the shop.
class FishListLayer : public AppList, public MenuButtonDelegate {
public:
    static FishListLayer* create(FishListLayerDelegate* delegate, const engine::Size& size);
    ~FishListLayer() override;

    virtual FishCart* getCart() { return _cart; }
    // Retains the new cart and releases the old one.
    virtual void setCart(FishCart* cart);
    void delegateClickedMenuButton(engine::Sprite* sprite) override;

    // The shop has opened.
    void willOpen();
    // The success handler of the purchase command.
    void response_insertFish(JsonMap response);
    // Sends the purchase in the cart (the player confirmed it); nothing without a cart.
    void useDiamondFishAgree();
    // The world rectangle of the first buy button of the type; all zero when there is none.
    engine::Rect getFishBuyButtonRect(Fish::FISH_TYPE type);

private:
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    FishListLayer() = default;

    FishListLayerDelegate* _delegate = nullptr;  // not retained
    FishCart* _cart = nullptr;                   // retained
};
