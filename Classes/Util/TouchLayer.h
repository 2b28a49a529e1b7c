#pragma once

#include "engine/Layer.h"

class TouchLayerDelegate;

// The full-window layer of the aquarium scenes. While on, it is the last
// handler in line (priority -1, behind every button and panel), claims every
// touch that reaches it and passes it on to its delegate. It starts off.
class TouchLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -1;

    static TouchLayer* create(TouchLayerDelegate* delegate);

    void touchOn() { setTouchEnabled(true); }
    void touchOff() { setTouchEnabled(false); }

    TouchLayerDelegate* getDelegate() const { return _delegate; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

private:
    TouchLayer() = default;

    TouchLayerDelegate* _delegate = nullptr;  // not retained
};
