#pragma once

#include "Util/DelegateLayer.h"

// What InfoLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class InfoLayerDelegate {
public:
    virtual ~InfoLayerDelegate() = default;

    virtual void delegate_openedMailBoxLayer() {}
    virtual void delegate_closedMailBoxLayer() {}
    virtual void delegate_switchPresentTab() {}
    virtual void delegate_clickedCloseButton() {}
};

// The mailbox panel. So far a stand-in that shows nothing: the scene builds, places and calls it, and
// the calls do nothing yet.
class InfoLayer : public DelegateLayer<InfoLayerDelegate> {
public:
    static InfoLayer* create(InfoLayerDelegate* delegate) { return createWithDelegate<InfoLayer>(delegate); }

protected:
    friend class DelegateLayer<InfoLayerDelegate>;
    InfoLayer() = default;
};
