#pragma once

#include "Util/DelegateLayer.h"

// What ShopBoardLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class ShopBoardLayerDelegate {
public:
    virtual ~ShopBoardLayerDelegate() = default;

    virtual void delegate_desideBuyFishes() {}
    virtual void delegate_desideBuyItems() {}
};

// The shop's count board. So far a stand-in that shows nothing: the scene builds, places and calls it,
// and the calls do nothing yet.
class ShopBoardLayer : public DelegateLayer<ShopBoardLayerDelegate> {
public:
    static ShopBoardLayer* create(ShopBoardLayerDelegate* delegate) { return createWithDelegate<ShopBoardLayer>(delegate); }

protected:
    friend class DelegateLayer<ShopBoardLayerDelegate>;
    ShopBoardLayer() = default;
};
