#pragma once

#include "Util/DelegateLayer.h"

// What SettingLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class SettingLayerDelegate {
public:
    virtual ~SettingLayerDelegate() = default;

    virtual void delegate_openedSettingLayer() {}
    virtual void delegate_willCloseSettingLayer() {}
    virtual void delegate_closedSettingLayer() {}
};

// The settings screen. So far a stand-in that shows nothing: the scene builds, places and calls it,
// and the calls do nothing yet.
class SettingLayer : public DelegateLayer<SettingLayerDelegate> {
public:
    static SettingLayer* create(SettingLayerDelegate* delegate) { return createWithDelegate<SettingLayer>(delegate); }

protected:
    friend class DelegateLayer<SettingLayerDelegate>;
    SettingLayer() = default;
};
