#pragma once

// The home scene, told of the settings screen's slides.
class SettingLayerDelegate {
public:
    virtual ~SettingLayerDelegate() = default;

    // The opening slide ended.
    virtual void delegate_openedSettingLayer() = 0;
    // Closing starts.
    virtual void delegate_willCloseSettingLayer() = 0;
    // The closing slide ended and the contents are gone.
    virtual void delegate_closedSettingLayer() = 0;
};
