#pragma once

#include "Util/DelegateLayer.h"

// What PickupEventLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class PickupEventLayerDelegate {
public:
    virtual ~PickupEventLayerDelegate() = default;

    virtual void delegate_closedPickupEventLayer() {}
};

// The daily pickup pop-up. So far a stand-in that shows nothing: the scene builds, places and calls
// it, and the calls do nothing yet.
class PickupEventLayer : public DelegateLayer<PickupEventLayerDelegate> {
public:
    static PickupEventLayer* create(PickupEventLayerDelegate* delegate) { return createWithDelegate<PickupEventLayer>(delegate); }

protected:
    friend class DelegateLayer<PickupEventLayerDelegate>;
    PickupEventLayer() = default;
};
