#pragma once

#include "Util/DelegateLayer.h"

// What FishSellListLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FishSellListLayerDelegate {
public:
    virtual ~FishSellListLayerDelegate() = default;

    virtual void delegate_clickedCloseButtonInFishSellListLayer() {}
    virtual void delegate_clickedSellButton() {}
    virtual void delegate_clickedGrowButton() {}
};

// The sell and grow list over the fish detail. So far a stand-in that shows nothing: the scene builds,
// places and calls it, and the calls do nothing yet.
class FishSellListLayer : public DelegateLayer<FishSellListLayerDelegate> {
public:
    static FishSellListLayer* create(FishSellListLayerDelegate* delegate) { return createWithDelegate<FishSellListLayer>(delegate); }

protected:
    friend class DelegateLayer<FishSellListLayerDelegate>;
    FishSellListLayer() = default;
};
