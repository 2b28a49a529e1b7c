#include "engine/Node.h"

#include <cmath>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.f;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

// Hooks may add or remove children; walk a retained copy of the list.
class ChildrenSnapshot {
public:
    explicit ChildrenSnapshot(const Array* children) : _nodes(children->begin(), children->end()) {
        for (Ref* node : _nodes) node->retain();
    }
    ~ChildrenSnapshot() {
        for (Ref* node : _nodes) node->release();
    }
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;

    template <typename F>
    void forEach(F f) const {
        for (Ref* node : _nodes) f(static_cast<Node*>(node));
    }

private:
    std::vector<Ref*> _nodes;
};
}  // namespace

Node::Node() : _children(new Array()) {}

Node::~Node() {
    for (Ref* child : *_children) static_cast<Node*>(child)->_parent = nullptr;
    _children->release();
    releaseAndClear(_userObject);
}

bool Node::init() { return true; }

// --- tree

void Node::addChild(Node* child) { addChild(child, child ? child->_zOrder : 0); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->_tag : INVALID_TAG); }

void Node::addChild(Node* child, int zOrder, int tag) {
    // A null child, a child that already has a parent, the node itself or one
    // of its ancestors would corrupt the tree.
    if (!child || child->_parent) return;
    for (const Node* above = this; above; above = above->_parent) {
        if (above == child) return;
    }
    insertChild(child, zOrder);
    child->_tag = tag;
    child->setParent(this);
    if (_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    // Children are sorted by z, then arrival: inserted after the last sibling
    // of the same z, with an arrival later than any before.
    static std::int64_t arrivals = 0;
    const Ref* const* first = _children->data();
    unsigned low = 0, high = _children->count();
    while (low < high) {
        unsigned mid = (low + high) / 2;
        if (static_cast<const Node*>(first[mid])->_zOrder <= zOrder) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    child->_zOrder = zOrder;
    child->_orderOfArrival = ++arrivals;
    _children->insertObject(child, low);
}

unsigned Node::indexOfChild(const Node* child) const {
    // A binary search by the children's order; a list changed from outside
    // (through getChildren) falls back to a scan.
    const Ref* const* first = _children->data();
    const unsigned count = _children->count();
    // Lists are mostly emptied from either end.
    if (count > 0 && first[0] == child) return 0;
    if (count > 0 && first[count - 1] == child) return count - 1;
    unsigned low = 0, high = count;
    while (low < high) {
        const unsigned mid = (low + high) / 2;
        const Node* node = static_cast<const Node*>(first[mid]);
        const bool before = node->_zOrder != child->_zOrder ? node->_zOrder < child->_zOrder
                                                            : node->_orderOfArrival < child->_orderOfArrival;
        if (before) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    if (low < count && first[low] == child) return low;
    return _children->indexOfObject(child);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->_parent != this) return;
    unsigned index = indexOfChild(child);
    if (index == Array::npos) return;
    child->retain();
    _children->removeObjectAtIndex(index);
    insertChild(child, zOrder);
    child->release();
}

void Node::setZOrder(int zOrder) {
    if (_parent) {
        _parent->reorderChild(this, zOrder);
    } else {
        _zOrder = zOrder;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (Ref* child : *_children) {
        Node* node = static_cast<Node*>(child);
        if (node->_tag == tag) return node;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    if (removesInPlace(child)) {
        detachChild(child, child->_childSlot, cleanup);
        return;
    }
    unsigned index = indexOfChild(child);
    if (index == Array::npos) return;
    // From the middle: every place is remembered, so that this removal and
    // the ones after it leave their places empty, closed up in one pass.
    if (index != 0 && index + 1 != _children->count()) numberChildSlots();
    detachChild(child, index, cleanup);
}

bool Node::removesInPlace(const Node* child) const {
    if (!_children->holdsAt(child->_childSlot, child)) return false;
    if (_children->hasEmptyPlaces()) return true;
    // Either end is cheap as it is.
    return child->_childSlot != 0 && child->_childSlot + 1 != _children->count();
}

void Node::numberChildSlots() {
    Ref* const* first = _children->data();
    const unsigned count = _children->count();
    for (unsigned i = 0; i < count; ++i) static_cast<Node*>(first[i])->_childSlot = i;
}

void Node::detachChild(Node* child, unsigned index, bool cleanup) {
    // Keep the child alive through its exit hooks, which may touch the tree.
    child->retain();
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    if (removesInPlace(child)) {
        child->setParent(nullptr);
        _children->removeObjectInPlace(child->_childSlot);
        child->release();
        return;
    }
    // The hooks may have moved it; find it again.
    if (index >= _children->count() || _children->objectAtIndex(index) != child) index = indexOfChild(child);
    if (index != Array::npos) {
        child->setParent(nullptr);
        _children->removeObjectAtIndex(index);
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Hooks may move any child (even one already taken off, to another
    // parent): each child leaves the list right after its own hooks, so the
    // list never holds a node that is no longer ours. Children added by the
    // hooks meanwhile stay. Taken in order, each is found at the front.
    ChildrenSnapshot snapshot(_children);
    snapshot.forEach([&](Node* child) {
        if (child->_parent != this) return;  // a hook took it away already
        const unsigned index = indexOfChild(child);
        if (index != Array::npos) detachChild(child, index, cleanup);
    });
}

// --- properties

void Node::setPosition(const Vec2& position) { _position = position; }

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    updateAnchorPointInPoints();
}

void Node::updateAnchorPointInPoints() {
    _anchorPointInPoints = Vec2(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
}

void Node::ignoreAnchorPointForPosition(bool ignore) { _ignoreAnchorPointForPosition = ignore; }

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    updateAnchorPointInPoints();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
}

void Node::setScaleX(float scaleX) { _scaleX = scaleX; }

void Node::setScaleY(float scaleY) { _scaleY = scaleY; }

void Node::setRotation(float degrees) { _rotation = degrees; }

// --- geometry

AffineTransform Node::nodeToParentTransform() const {
    // Scale, then turn clockwise, about the anchor point; the anchor lands on
    // the position (on position + anchor when the anchor is ignored).
    const float radians = -_rotation * kRadiansPerDegree;
    const float cosR = std::cos(radians), sinR = std::sin(radians);
    AffineTransform t;
    t.a = cosR * _scaleX;
    t.b = sinR * _scaleX;
    t.c = -sinR * _scaleY;
    t.d = cosR * _scaleY;
    Vec2 origin = _position;
    if (_ignoreAnchorPointForPosition) origin += _anchorPointInPoints;
    const Vec2& ap = _anchorPointInPoints;
    t.tx = origin.x - (t.a * ap.x + t.c * ap.y);
    t.ty = origin.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().invert(); }

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = _parent; p; p = p->_parent) t = p->nodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().invert(); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0.f, 0.f, _contentSize.width, _contentSize.height));
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

// --- lifecycle

void Node::onEnter() {
    _running = true;
    resumeSchedulerAndActions();
    ChildrenSnapshot(_children).forEach([](Node* child) { child->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    ChildrenSnapshot(_children).forEach([](Node* child) { child->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    ChildrenSnapshot(_children).forEach([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    pauseSchedulerAndActions();
    _running = false;
    // A node that takes touches itself (a button) takes none once off the
    // screen, even when its own onExit did not unregister: otherwise the
    // dispatcher would keep it alive and keep asking it.
    if (auto* handler = dynamic_cast<TargetedTouchDelegate*>(this)) {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(handler);
    }
    ChildrenSnapshot(_children).forEach([](Node* child) { child->onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    ChildrenSnapshot(_children).forEach([](Node* child) { child->cleanup(); });
}

void Node::update(float) {}

void Node::visit() {
    if (!_visible) return;
    const NodeDrawScope drawScope(this);
    const unsigned count = _children->count();
    unsigned i = 0;
    // Index walk: drawing does not change the tree.
    for (; i < count; ++i) {
        Node* child = static_cast<Node*>(_children->objectAtIndex(i));
        if (child->_zOrder >= 0) break;
        child->visit();
    }
    draw();
    for (; i < count; ++i) static_cast<Node*>(_children->objectAtIndex(i))->visit();
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager()->addAction(action, this, !_running || _pausedByHand);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned Node::getNumberOfRunningActions() const {
    return static_cast<unsigned>(actionManager()->getNumberOfRunningActionsInTarget(const_cast<Node*>(this)));
}

// --- timers

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdateForTarget(this, priority, !_running || _pausedByHand);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdateForTarget(this); }

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, kRepeatForever, 0.f); }

void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForever, 0.f); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    scheduler()->scheduleSelector(selector, this, interval, repeat, delay, !_running || _pausedByHand);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { scheduler()->unscheduleSelector(selector, this); }

void Node::unscheduleAllSelectors() { scheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    _pausedByHand = true;
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    _pausedByHand = false;
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

}  // namespace engine
