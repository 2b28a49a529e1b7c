/*
 * Passes the back and menu keys to registered handlers in the order they were added. Handlers that
 * are reference counted are retained from addDelegate until their removal; others are held as bare
 * pointers and must be removed before they die. A dispatch walks a copy of the list, so handlers
 * may add or remove registrations from inside their callbacks.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/input/KeypadDelegate.h"

namespace engine {

namespace {

// Climbs to the root of the node's tree and compares that with the running scene; with no running
// scene the answer is false.
bool inRunningScene(const Node* node) {
    const Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return false;
    while (node->getParent()) node = node->getParent();
    return node == running;
}

}  // namespace

KeypadDispatcher::~KeypadDispatcher() { removeAllDelegates(); }

void KeypadDispatcher::addDelegate(KeypadDelegate* handler) {
    if (!handler || isRegistered(handler)) return;
    Ref* ref = dynamic_cast<Ref*>(handler);
    if (ref) ref->retain();
    _handlers.push_back({handler, ref});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* handler) {
    auto it = std::find_if(_handlers.begin(), _handlers.end(),
                           [handler](const Registration& r) { return r.handler == handler; });
    if (it == _handlers.end()) return;
    Ref* ref = it->ref;
    _handlers.erase(it);
    // Released after the erase, because the release may destroy the handler, whose destructor may
    // call back into this list.
    if (ref) ref->release();
}

void KeypadDispatcher::removeAllDelegates() {
    std::vector<Registration> handlers;
    // The member list is empty before the first release, so a call back from a dying handler finds
    // nothing to remove.
    handlers.swap(_handlers);
    for (const Registration& r : handlers) {
        if (r.ref) r.ref->release();
    }
}

bool KeypadDispatcher::isRegistered(const KeypadDelegate* handler) const {
    return std::any_of(_handlers.begin(), _handlers.end(),
                       [handler](const Registration& r) { return r.handler == handler; });
}

unsigned KeypadDispatcher::dispatchKeypad(KeypadKey key) {
    if (!_dispatchEvents) return 0;
    // A handler may change the registrations (a scene switch, a layer that
    // turns its keys off); walk a retained copy.
    std::vector<Registration> snapshot(_handlers);
    for (const Registration& r : snapshot) {
        if (r.ref) r.ref->retain();
    }
    unsigned told = 0;
    for (const Registration& r : snapshot) {
        // Must come before any use of the handler: one that an earlier callback removed may be
        // gone already if it is not reference counted. Handlers added meanwhile are not in the
        // copy and wait for the next key.
        if (!isRegistered(r.handler)) continue;
        const Node* node = dynamic_cast<const Node*>(r.handler);
        // Nodes outside the running scene are passed over; handlers that are not nodes are told in
        // any scene.
        if (node && !inRunningScene(node)) continue;
        ++told;
        if (key == KeypadKey::BACK) {
            r.handler->keyBackClicked();
        } else {
            r.handler->keyMenuClicked();
        }
    }
    for (const Registration& r : snapshot) {
        if (r.ref) r.ref->release();
    }
    return told;
}

}  // namespace engine
