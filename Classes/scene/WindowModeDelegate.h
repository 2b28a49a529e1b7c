#pragma once

// The aquarium scene as the screen mode reports to it; the visit scene keeps
// the empty defaults.
class WindowModeDelegate {
public:
    virtual ~WindowModeDelegate() = default;

    virtual void delegateChangedWindowModeToFishEditMode() {}
    virtual void delegateChangedWindowModeToNormalModeFromFishEditMode() {}
    virtual void delegateChangedWindowModeToItemEditMode() {}
    virtual void delegateChangedWindowModeToNormalModeFromItemEditMode() {}
    virtual void delegateChangedWindowModeToFishDetailMode() {}
};
