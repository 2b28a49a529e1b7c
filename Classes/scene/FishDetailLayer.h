#pragma once

#include "Util/DelegateLayer.h"

// What FishDetailLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class FishDetailLayerDelegate {
public:
    virtual ~FishDetailLayerDelegate() = default;

    virtual void delegate_clickedFishDetailModeCancelButton() {}
    virtual void delegate_clickedDirectGrowButton() {}
    virtual void delegate_showFishSellListLayer() {}
};

// The fish detail pager of the home scene. So far a stand-in that shows nothing: the scene builds,
// places and calls it, and the calls do nothing yet.
class FishDetailLayer : public DelegateLayer<FishDetailLayerDelegate> {
public:
    static FishDetailLayer* create(FishDetailLayerDelegate* delegate) { return createWithDelegate<FishDetailLayer>(delegate); }

protected:
    friend class DelegateLayer<FishDetailLayerDelegate>;
    FishDetailLayer() = default;
};
