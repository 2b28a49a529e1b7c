#pragma once

// The search chooser as a search layer reports to it.
class BaseSearchLayerDelegate {
public:
    virtual ~BaseSearchLayerDelegate() = default;

    // The search layer was closed.
    virtual void delegate_closeLayer() {}
};
