#pragma once

class Fish;

// What the fish detail pager reports to its owner.
class ClippingLayerDelegate {
public:
    virtual ~ClippingLayerDelegate() = default;

    // A page move begins (a slide or an arrow button).
    virtual void delegate_startScroll() = 0;
    // A page move has ended on this fish.
    virtual void delegate_finishedScroll(Fish* fish) = 0;
    // The lock toggle of this fish's window was touched.
    virtual void delegate_requestLock(Fish* fish) = 0;
    virtual void delegate_visibleLeftButton() = 0;
    virtual void delegate_invisibleLeftButton() = 0;
    virtual void delegate_visibleRightButton() = 0;
    virtual void delegate_invisibleRightButton() = 0;
};
