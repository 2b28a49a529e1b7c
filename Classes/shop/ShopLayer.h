#pragma once

#include "Util/DelegateLayer.h"

// What ShopLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class ShopLayerDelegate {
public:
    virtual ~ShopLayerDelegate() = default;

    virtual void delegate_openedShopLayer() {}
    virtual void delegate_endedCloseShopLayer() {}
    virtual void delegate_beginCloseShopLayer() {}
    virtual void delegate_showLimitItemHelp() {}
};

// The shop panel. So far a stand-in that shows nothing: the scene builds, places and calls it, and the
// calls do nothing yet.
class ShopLayer : public DelegateLayer<ShopLayerDelegate> {
public:
    static ShopLayer* create(ShopLayerDelegate* delegate) { return createWithDelegate<ShopLayer>(delegate); }

protected:
    friend class DelegateLayer<ShopLayerDelegate>;
    ShopLayer() = default;
};
