#pragma once

// The home scene, told of the settings screen's slides; each operation does
// nothing unless the scene overrides it.
class SettingLayerDelegate {
public:
    virtual ~SettingLayerDelegate() = default;

    // The opening slide ended.
    virtual void delegate_openedSettingLayer() {}
    // Closing starts.
    virtual void delegate_willCloseSettingLayer() {}
    // The closing slide ended and the contents are gone.
    virtual void delegate_closedSettingLayer() {}
};
