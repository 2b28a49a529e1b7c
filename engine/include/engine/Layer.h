#pragma once

#include "engine/Node.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

// A full-window container of a scene's content.
//
// Input: while its touch is enabled and it runs, the layer is a targeted
// touch handler (`registerWithTouchDispatcher`: its touch priority, swallowing
// when so set); while its keypad is enabled and it runs, a keypad handler. It
// registers before its children enter, so children at the same priority are
// asked first, and unregisters when it exits.
class Layer : public Node, public TargetedTouchDelegate, public KeypadDelegate {
public:
    ENGINE_CREATE_FUNC(Layer)

    bool init() override;

    void onEnter() override;
    void onExit() override;

    // --- touches (off at first; priority 0; swallowing)
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return _touchEnabled; }
    // Read when registering: a change while registered registers again.
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return _touchPriority; }
    virtual void setSwallowsTouches(bool swallows);
    virtual bool isSwallowsTouches() const { return _swallowsTouches; }
    // Subclasses override to register their own way.
    virtual void registerWithTouchDispatcher();

    // --- keys (off at first)
    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return _keypadEnabled; }

protected:
    void unregisterWithTouchDispatcher();

    bool _touchEnabled = false;
    int _touchPriority = 0;
    bool _swallowsTouches = true;
    bool _keypadEnabled = false;
};

}  // namespace engine
