#pragma once

namespace engine {

class Touch;

// A handler of targeted touches: asked about each touch that begins, it gets
// the moves, the end or the cancel of the touches it claimed.
//
// A handler that is also a Ref (every node) is retained while registered,
// so it stays alive until the dispatch that unregisters it has ended. A node
// handler is unregistered when it leaves the tree (Node::onExit).
class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;

    // Whether the handler claims the touch.
    virtual bool onTouchBegan(Touch*) { return false; }
    virtual void onTouchMoved(Touch*) {}
    virtual void onTouchEnded(Touch*) {}
    virtual void onTouchCancelled(Touch*) {}
};

}  // namespace engine
