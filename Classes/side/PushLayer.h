#pragma once

#include "Util/DelegateLayer.h"

// What PushLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class PushLayerDelegate {
public:
    virtual ~PushLayerDelegate() = default;

    virtual void delegate_closedPushLayerReload() {}
    virtual void delegate_closedPushLayer() {}
};

// The push pop-up. So far a stand-in that shows nothing: the scene builds, places and calls it, and
// the calls do nothing yet.
class PushLayer : public DelegateLayer<PushLayerDelegate> {
public:
    static PushLayer* create(PushLayerDelegate* delegate) { return createWithDelegate<PushLayer>(delegate); }

protected:
    friend class DelegateLayer<PushLayerDelegate>;
    PushLayer() = default;
};
