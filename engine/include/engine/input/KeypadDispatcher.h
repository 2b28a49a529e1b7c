#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

class KeypadDelegate;

enum class KeypadKey { BACK, MENU };

// Delivers the device keys (the director owns one).
//
// A key goes to the registered handlers in order of registration. A handler
// that is a node is told only while it stands in the running scene's tree,
// so a covered or leaving scene never reacts; a handler that is no node is
// always told. Handlers registered during a dispatch wait for the next key;
// ones removed during it are not told. Handlers that are Refs are retained
// while registered.
class KeypadDispatcher : public Ref {
public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher() override;
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    // Adding a handler twice keeps one registration.
    void addDelegate(KeypadDelegate* handler);
    void removeDelegate(KeypadDelegate* handler);
    void removeAllDelegates();
    bool isRegistered(const KeypadDelegate* handler) const;
    unsigned getDelegateCount() const { return static_cast<unsigned>(_handlers.size()); }

    // While off, keys are dropped.
    void setDispatchEvents(bool dispatch) { _dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return _dispatchEvents; }

    // The number of handlers told.
    unsigned dispatchKeypad(KeypadKey key);
    // The host's and the tests' input.
    unsigned injectBackKey() { return dispatchKeypad(KeypadKey::BACK); }
    unsigned injectMenuKey() { return dispatchKeypad(KeypadKey::MENU); }

private:
    struct Registration {
        KeypadDelegate* handler;
        Ref* ref;  // retained; null for plain handlers
    };

    std::vector<Registration> _handlers;  // order of registration
    bool _dispatchEvents = true;
};

}  // namespace engine
