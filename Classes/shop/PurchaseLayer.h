#pragma once

#include "Util/DelegateLayer.h"

// What PurchaseLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class PurchaseLayerDelegate {
public:
    virtual ~PurchaseLayerDelegate() = default;

    virtual void delegate_openedPurchaseLayer() {}
    virtual void delegaet_willClosePurchaseLayer() {}
    virtual void delegate_closedPurchaseLayer() {}
    // Other screens ask to open the store on the coin, diamond or holder tab.
    virtual void delegate_clickedOpenGoldPurchaseButton() {}
    virtual void delegate_clickedOpenDiamondPurchaseButton() {}
    virtual void delegate_clickedOpenHolderPurchaseButton() {}
};

// The store purchase screen. So far a stand-in that shows nothing: the scene builds, places and calls
// it, and the calls do nothing yet.
class PurchaseLayer : public DelegateLayer<PurchaseLayerDelegate> {
public:
    static PurchaseLayer* create(PurchaseLayerDelegate* delegate) { return createWithDelegate<PurchaseLayer>(delegate); }

protected:
    friend class DelegateLayer<PurchaseLayerDelegate>;
    PurchaseLayer() = default;
};
