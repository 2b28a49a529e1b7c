#pragma once

#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "shop/ShopGoodsList.h"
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
class FishListLayer : public ShopGoodsList {
public:
    static FishListLayer* create(FishListLayerDelegate* delegate, const engine::Size& size);
    ~FishListLayer() override;

    virtual FishCart* getCart() { return _cart; }
    // Retains the new cart and releases the old one.
    virtual void setCart(FishCart* cart);

    // The success handler of the purchase command.
    void response_insertFish(JsonMap response);
    // Sends the purchase in the cart (the player confirmed it); nothing without a cart.
    void useDiamondFishAgree();
    // The world rectangle of the first buy button of the type; all zero when there is none.
    engine::Rect getFishBuyButtonRect(Fish::FISH_TYPE type);

protected:
    const char* dataFile() const override { return "fish.plist"; }
    int lastType() const override { return 224; }
    const char* iconSheet() const override { return "sheet_fish_shop_icon.png"; }
    const char* nameSheet() const override { return "sheet_fish_shop_name.png"; }
    int rowPicturesPerRow() const override { return 4; }
    int buyPrice(int type) const override { return Fish::buyPrice(type); }
    int buyDiamond(int type) const override { return Fish::buyDiamond(type); }
    int sellPrice(int type) const override { return Fish::sellPrice(type); }
    int buyPossibleLevel(int type) const override { return Fish::buyPossibleLevel(type); }
    const char* iconFile(int type) const override { return Fish::shopThumbnailFile(type); }
    const char* nameFile(int type) const override { return Fish::shopNameFile(type); }
    bool boughtBefore(int type) const override;
    ShopListBoard* createRow(int type) override;
    void decorateRow(ShopListBoard* row, int type, float rowY) override;
    bool checkHolderSpace() override;
    void buyWithCoins(int type) override;
    void buyWithDiamonds(int type) override;

private:
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    FishListLayer() = default;

    FishListLayerDelegate* _delegate = nullptr;  // not retained
    FishCart* _cart = nullptr;                   // retained
};
