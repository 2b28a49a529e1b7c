#pragma once

#include "engine/Geometry.h"
#include "network/JsonMap.h"
#include "shop/ShopGoodsList.h"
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
class ItemListLayer : public ShopGoodsList {
public:
    static ItemListLayer* create(ItemListLayerDelegate* delegate, const engine::Size& size);
    ~ItemListLayer() override;

    virtual ItemCart* getCart() { return _cart; }
    // Retains the new cart and releases the old one.
    virtual void setCart(ItemCart* cart);

    // The success handler of the purchase command.
    void response_insertItem(JsonMap response);
    // Sends the purchase in the cart (the player confirmed it); nothing without a cart.
    void useDiamondItemAgree();
    // The world rectangle of the first buy button of the type; all zero when there is none.
    engine::Rect getItemBuyButtonRect(Item::ITEM_TYPE type);

    engine::SpriteBatchNode* getEventRowsBatch() const { return _eventRowsBatch; }
    engine::SpriteBatchNode* getEventIconsBatch() const { return _eventIconsBatch; }
    void willOpen() override;

protected:
    const char* dataFile() const override { return "item.plist"; }
    int lastType() const override { return 316; }
    const char* iconSheet() const override { return "sheet_item_shop_icon.png"; }
    const char* nameSheet() const override { return "sheet_item_shop_name.png"; }
    int rowPicturesPerRow() const override { return 2; }
    int buyPrice(int type) const override { return Item::buyPrice(type); }
    int buyDiamond(int type) const override { return Item::buyDiamond(type); }
    int sellPrice(int type) const override { return Item::sellPrice(type); }
    int buyPossibleLevel(int type) const override { return Item::buyPossibleLevel(type); }
    const char* iconFile(int type) const override { return Item::shopThumbnailFile(type); }
    const char* nameFile(int type) const override { return Item::shopNameFile(type); }
    bool boughtBefore(int type) const override;
    ShopListBoard* createRow(int type) override;
    bool checkHolderSpace() override;
    void buyWithCoins(int type) override;
    void buyWithDiamonds(int type) override;

private:
    // The three limited items on top, during a sale after the tutorial.
    void buildLimitedRows(const engine::Size& size);

    engine::SpriteBatchNode* _eventRowsBatch = nullptr;   // null unless the limited rows were built
    engine::SpriteBatchNode* _eventIconsBatch = nullptr;
    template <typename List>
    friend List* newShopList(const engine::Size& size);
    ItemListLayer() = default;

    ItemListLayerDelegate* _delegate = nullptr;  // not retained
    ItemCart* _cart = nullptr;                   // retained
};
