#pragma once

#include "Util/DelegateLayer.h"

// What InfoEventLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class InfoEventLayerDelegate {
public:
    virtual ~InfoEventLayerDelegate() = default;

    virtual void delegate_closedInfoEventLayer() {}
};

// The notice pop-up. So far a stand-in that shows nothing: the scene builds, places and calls it, and
// the calls do nothing yet.
class InfoEventLayer : public DelegateLayer<InfoEventLayerDelegate> {
public:
    static InfoEventLayer* create(InfoEventLayerDelegate* delegate) { return createWithDelegate<InfoEventLayer>(delegate); }

protected:
    friend class DelegateLayer<InfoEventLayerDelegate>;
    InfoEventLayer() = default;
};
