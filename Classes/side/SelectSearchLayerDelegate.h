#pragma once

// The friend panel as the search chooser reports to it.
class SelectSearchLayerDelegate {
public:
    virtual ~SelectSearchLayerDelegate() = default;

    // The chooser was closed.
    virtual void delegate_closeSearchLayer() {}
};
