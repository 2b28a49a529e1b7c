#pragma once

#include "engine/Layer.h"

namespace engine {

class ScrollView;

enum class ScrollViewDirection { NONE, HORIZONTAL, VERTICAL, BOTH };

// Told whenever the content moves or is zoomed.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

// A window of `viewSize` onto a container that the finger drags. The view's
// position places its lower-left corner; the container's position is the
// content offset, (0, 0) showing the content's lower-left corner.
//
// Offsets: with content of size C (zoomed) and view V, an offset within
// [V - C, 0] on each axis keeps the view covered. Content narrower than the
// view rests at x 0 (left), content lower than the view at y V - C (top).
// Without bounce every offset is held in that range; with bounce (the
// default) a drag may pull the content past its edges and it springs back
// when released.
//
// Touches: on by default, priority 0, not swallowing, so the handlers after
// it see the touches it follows. It claims a touch that begins inside the
// view while it and all its ancestors are visible, and follows one touch at a
// time. A drag starts to scroll once the finger has travelled
// `kDragStartDistance` along a scrolling axis; on release the content glides
// on and slows down, then settles within the range.
//
// While clipping to its bounds, what it shows is cut to the view's rectangle.
class ScrollView : public Layer {
public:
    // Design units of finger travel before a drag scrolls.
    static constexpr float kDragStartDistance = 7.f;
    // Seconds of an animated offset change and of the spring back.
    static constexpr float kAnimationDuration = 0.15f;

    // A new view around `container` (a plain node of its own when null).
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ENGINE_CREATE_FUNC(ScrollView)

    ~ScrollView() override;

    // A view of 200 x 200.
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void onExit() override;
    void visit() override;

    // --- geometry
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return _viewSize; }
    // Replaces the container (null: an empty node); its anchor becomes (0, 0).
    void setContainer(Node* container);
    Node* getContainer() const { return _container; }
    // The content is the container: these are its size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;
    // The view's rectangle in world coordinates.
    Rect getViewRect() const;
    // Whether a child of the container overlaps the view.
    bool isNodeVisible(const Node* node) const;

    void setDirection(ScrollViewDirection direction) { _direction = direction; }
    ScrollViewDirection getDirection() const { return _direction; }

    // --- offset
    // Animated: over `kAnimationDuration`, telling the delegate every frame.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    // The offset within the range (see above).
    Vec2 clampOffset(const Vec2& offset) const;
    bool isAnimating() const { return _animating; }
    bool isDecelerating() const { return _decelerating; }

    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    bool isBounceable() const { return _bounceable; }

    // --- zoom (the container's scale; the view's centre stays put)
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { _minScale = scale; }
    void setMaxScale(float scale) { _maxScale = scale; }

    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return _delegate; }

    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }
    bool isClippingToBounds() const { return _clippingToBounds; }

    // A touch is being followed / has started to scroll.
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }

    // --- touches
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    ScrollView() = default;

    bool isShownInTree() const;
    // Moves the container at once and tells the delegate.
    void moveContainer(const Vec2& offset);
    // Keeps only the components of the scrolling axes.
    Vec2 alongScrollAxes(const Vec2& v) const;
    void stopTracking();
    void stopAnimation();
    void stopDeceleration();
    // Springs back within the range when the content lies outside it.
    void relocateContainer();
    void stepAnimation(float dt);
    void stepDeceleration(float dt);

    Size _viewSize;
    Node* _container = nullptr;  // a child; also retained
    ScrollViewDirection _direction = ScrollViewDirection::BOTH;
    ScrollViewDelegate* _delegate = nullptr;  // not retained
    bool _bounceable = true;
    bool _clippingToBounds = true;
    float _minScale = 0.5f;
    float _maxScale = 2.f;

    Touch* _trackedTouch = nullptr;  // retained while followed
    Vec2 _touchPoint;                // last point of the drag, view space
    bool _dragging = false;
    bool _touchMoved = false;
    Vec2 _scrollStep;  // the last move of the drag, per frame of 1/60 s

    bool _animating = false;
    Vec2 _animationFrom;
    Vec2 _animationTo;
    float _animationDuration = 0.f;
    float _animationElapsed = 0.f;
    bool _decelerating = false;
};

}  // namespace engine
