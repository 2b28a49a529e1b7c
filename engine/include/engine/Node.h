#pragma once

#include <cstdint>

#include "engine/AffineTransform.h"
#include "engine/Array.h"
#include "engine/EngineMacros.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Action;
class ActionManager;
class Scheduler;

// An element of the display tree. Children are kept ordered by local z and,
// within one z, by order of arrival; the parent holds one reference to each.
//
// Lifecycle: a node is running between `onEnter` and `onExit`. Its timers
// and actions run only while it runs (they pause on exit and resume on
// enter); ones added while it is not running start paused. A node without a
// parent may be entered by hand to run its timers and actions.
// Per-node pause (`pauseSchedulerAndActions`) does not reach the children.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ENGINE_CREATE_FUNC(Node)

    Node();
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual bool init();

    // --- tree
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // The child becomes the newest one at its new z.
    virtual void reorderChild(Node* child, int zOrder);
    // Ordered by z, then by arrival; never null.
    Array* getChildren() const { return _children; }
    unsigned getChildrenCount() const { return _children->count(); }
    // The first child bearing the tag, or null.
    Node* getChildByTag(int tag) const;
    // `cleanup` stops the child's actions and timers (and its subtree's).
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    Node* getParent() const { return _parent; }
    // Only sets the link; the tree operations keep it up to date.
    virtual void setParent(Node* parent) { _parent = parent; }

    // --- properties
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    virtual const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return getPosition().x; }
    float getPositionY() const { return getPosition().y; }
    void setPositionX(float x) { setPosition(Vec2(x, getPosition().y)); }
    void setPositionY(float y) { setPosition(Vec2(getPosition().x, y)); }

    // Fraction of the content size that sits at the position; (0, 0) here.
    virtual void setAnchorPoint(const Vec2& anchor);
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    // When set, the position places the lower-left corner whatever the anchor.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    // The x scale; meaningful when both scales are equal.
    virtual float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX);
    virtual float getScaleX() const { return _scaleX; }
    virtual void setScaleY(float scaleY);
    virtual float getScaleY() const { return _scaleY; }

    // Degrees, positive turns clockwise.
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return _rotation; }

    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool isVisible() const { return _visible; }
    virtual void setOpacity(std::uint8_t opacity) { _opacity = opacity; }
    virtual std::uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    virtual const Color3B& getColor() const { return _color; }

    // Drawing depth; nearer is larger.
    virtual void setVertexZ(float vertexZ) { _vertexZ = vertexZ; }
    virtual float getVertexZ() const { return _vertexZ; }
    // The local z among the siblings; setting it reorders in the parent.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return _zOrder; }

    virtual void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    // Retained while set.
    void setUserObject(Ref* object) { assignRetained(_userObject, object); }
    Ref* getUserObject() const { return _userObject; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }

    bool isRunning() const { return _running; }

    // --- geometry
    // The content rectangle in the parent's space, scaled and rotated.
    Rect boundingBox() const;
    Rect getBoundingBox() const { return boundingBox(); }
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;

    // --- lifecycle hooks (overrides call the base first)
    // Enters the children too, then runs this node's timers and actions.
    virtual void onEnter();
    // The entrance transition of the scene is over.
    virtual void onEnterTransitionDidFinish();
    // The scene starts leaving.
    virtual void onExitTransitionDidStart();
    // Pauses this node's timers and actions, unregisters the node from the
    // touch dispatcher when it is a touch handler, then exits the children.
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();

    // Per-frame step while `scheduleUpdate` is on.
    virtual void update(float dt);

    // --- drawing (a walk of the tree; pixels only while a canvas is drawn on)
    // Children below z 0, this node's `draw`, the rest; invisible nodes are
    // skipped. On a canvas the node's transform and vertex z apply meanwhile.
    virtual void visit();
    virtual void draw() {}

    // --- actions (the director's action manager)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    unsigned getNumberOfRunningActions() const;

    // --- timers (the director's scheduler)
    void scheduleUpdate();
    // Lower priorities run first.
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Every frame.
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    // Fires repeat + 1 times, the first after `delay` (after `interval` when
    // delay is 0).
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    void unscheduleAllCallbacks() { unscheduleAllSelectors(); }
    // This node only; children keep running.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    void updateAnchorPointInPoints();
    // Inserts after the last child whose z is not above `zOrder`.
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, unsigned index, bool cleanup);
    // Where `child` sits among the children: found by its z and arrival, npos when absent.
    unsigned indexOfChild(const Node* child) const;
    // Whether `child` is taken out where it stands, its place closed up later
    // with the others': it is in the middle (or a batch of such removals runs)
    // and its remembered place is right.
    bool removesInPlace(const Node* child) const;
    // Remembers every child's place.
    void numberChildSlots();

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    float _rotation = 0.f;
    float _vertexZ = 0.f;
    int _zOrder = 0;
    std::int64_t _orderOfArrival = 0;  // among its siblings of the same z
    unsigned _childSlot = 0;            // its place among its parent's children, when remembered
    int _tag = INVALID_TAG;
    std::uint8_t _opacity = 255;
    Color3B _color;
    bool _visible = true;
    bool _running = false;
    // Set by pauseSchedulerAndActions: timers and actions added later start paused too.
    bool _pausedByHand = false;
    bool _ignoreAnchorPointForPosition = false;
    Node* _parent = nullptr;  // not retained
    Array* _children;         // owned
    Ref* _userObject = nullptr;
    void* _userData = nullptr;
};

}  // namespace engine
