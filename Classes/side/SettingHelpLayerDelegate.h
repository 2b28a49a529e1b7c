/*
 * Lets the help browser tell its owner that it closed or could not open.
 */
#pragma once

class SettingHelpLayerDelegate {
public:
    virtual ~SettingHelpLayerDelegate() = default;

    virtual void delegate_closedSettingHelpLayer() = 0;
};
