#pragma once

#include "Util/MasterLayer.h"
#include "Util/MenuButtonDelegate.h"
#include "shop/BuyButton.h"

// What a page of product buttons reports to the purchase screen.
class PurchaseButtonLayerDelegate {
public:
    virtual ~PurchaseButtonLayerDelegate() = default;

    // A store purchase is handed to the host now.
    virtual void delegate_clickedBuyButton() = 0;
    // A product was tapped while an earlier purchase still waits for the server.
    virtual void delegate_restartBuy() = 0;
};

// One page of product buttons, each with its price tag, picture and value.
// A tap checks the pending purchase and the player's limits before the
// host's store is asked for the product.
class PurchaseButtonLayer : public MasterLayer, public MenuButtonDelegate {
public:
    // Player limits a purchase may not reach.
    static constexpr int kHolderPlacesLimit = 70;
    static constexpr int kMoneyLimit = 99999999;

    void delegateClickedMenuButton(engine::Sprite* sprite) override;

    PurchaseButtonLayerDelegate* getDelegate() const { return _delegate; }
    // The page's button of a place (1-based), or null.
    BuyButton* getBuyButton(int position) const;

    // Column centres and row heights of every page, in design units.
    static float columnX(int column);
    static float rowY(int row);

protected:
    PurchaseButtonLayer() = default;

    template <typename Page>
    static Page* createPage(PurchaseButtonLayerDelegate* delegate);

    // Places the products of `count` places of the kind, three to a row.
    void placeButtons(BuyButton::BUY_TYPE type, int count);

private:
    void _placeButton(BuyButton::BUY_TYPE type, int position, float x, float y);

    PurchaseButtonLayerDelegate* _delegate = nullptr;  // not retained
};

// The six coin packs.
class GoldButtonLayer : public PurchaseButtonLayer {
public:
    static GoldButtonLayer* create(PurchaseButtonLayerDelegate* delegate);

protected:
    friend class PurchaseButtonLayer;
    GoldButtonLayer() = default;
    bool init() override;
};

// The six diamond packs.
class DiamondButtonLayer : public PurchaseButtonLayer {
public:
    static DiamondButtonLayer* create(PurchaseButtonLayerDelegate* delegate);

protected:
    friend class PurchaseButtonLayer;
    DiamondButtonLayer() = default;
    bool init() override;
};

// The three holder extensions: fish, interior and friend places.
class OtherButtonLayer : public PurchaseButtonLayer {
public:
    static OtherButtonLayer* create(PurchaseButtonLayerDelegate* delegate);

protected:
    friend class PurchaseButtonLayer;
    OtherButtonLayer() = default;
    bool init() override;
};
