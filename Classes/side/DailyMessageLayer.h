#pragma once

#include "Util/DelegateLayer.h"

// What DailyMessageLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class DailyMessageLayerDelegate {
public:
    virtual ~DailyMessageLayerDelegate() = default;

    virtual void delegate_closedDailyMessageLayer() {}
};

// The daily-mission-cleared pop-up. So far a stand-in that shows nothing: the scene builds, places and
// calls it, and the calls do nothing yet.
class DailyMessageLayer : public DelegateLayer<DailyMessageLayerDelegate> {
public:
    static DailyMessageLayer* create(DailyMessageLayerDelegate* delegate) { return createWithDelegate<DailyMessageLayer>(delegate); }

protected:
    friend class DelegateLayer<DailyMessageLayerDelegate>;
    DailyMessageLayer() = default;
};
