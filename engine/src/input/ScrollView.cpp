/*
 * A viewport onto a larger container node, which is moved by dragging, gliding, timed animation or
 * zooming. The container's position is the content offset: it is zero or negative along an axis
 * where the content is larger than the view. A touch goes from tracking to dragging once it has
 * moved far enough; its release starts a glide or brings the content back inside its limits. The
 * drag, the glide, the animation and the zoom move the container through moveContainer, which
 * tells the delegate. When the view is bounceable, offsets may pass the edges for a while and
 * relocateContainer settles them.
 */
#include "engine/input/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/draw/ScissorNode.h"
#include "engine/input/Touch.h"

namespace engine {

namespace {

// Gliding after a release: the speed falls to 95 % every 1/60 s and the glide
// ends below one unit per frame, or a fifth of the view past an edge.
constexpr float kFramesPerSecond = 60.f;
constexpr float kDecelerationPerFrame = 0.95f;
constexpr float kStopStepSquared = 1.f;
constexpr float kOverflowFraction = 0.2f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new (std::nothrow) ScrollView();
    if (view && view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::~ScrollView() {
    releaseAndClear(_trackedTouch);
    releaseAndClear(_container);
}

bool ScrollView::init() { return initWithViewSize(Size(200.f, 200.f)); }

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!Layer::init()) return false;
    // The container comes first; a null one is replaced by an empty node, so the view has
    // something to scroll.
    setContainer(container);
    setViewSize(viewSize);
    _swallowsTouches = false;
    setTouchEnabled(true);
    return true;
}

void ScrollView::onExit() {
    // A view that leaves the scene may not hear the end of its touch, and a touch still tracked
    // would block every later one.
    stopTracking();
    Layer::onExit();
}

void ScrollView::visit() {
    if (!_visible) return;
    if (!_clippingToBounds) {
        Layer::visit();
        return;
    }
    // The clipping lasts as long as this object, so it has to live until the children have been
    // drawn.
    const ScissorNode::Scope scope(nodeToWorldTransform().apply(Rect(0.f, 0.f, _viewSize.width, _viewSize.height)));
    Layer::visit();
}

// --- geometry

void ScrollView::setViewSize(const Size& size) {
    _viewSize = size;
    // The base version is called by name because this class's own setContentSize resizes the
    // container instead.
    Node::setContentSize(size);  // the view's own box
}

void ScrollView::setContainer(Node* container) {
    if (!container) container = Node::create();
    if (!container || container == _container) return;
    if (_container) {
        removeChild(_container, true);
        releaseAndClear(_container);
    }
    // Retained before it leaves its old parent, whose reference may be the last one.
    container->retain();
    // A node can have one parent: the view takes it over.
    if (container->getParent()) container->removeFromParentAndCleanup(false);
    _container = container;
    // Anchored and placed at the view's lower left corner, so that position and content offset are
    // the same number.
    _container->setAnchorPoint(Vec2(0.f, 0.f));
    _container->setPosition(Vec2(0.f, 0.f));
    addChild(_container);
}

void ScrollView::setContentSize(const Size& size) {
    // Layer::init sizes the layer before the container exists.
    if (!_container) return;
    _container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const { return _container ? _container->getContentSize() : _viewSize; }

Rect ScrollView::getViewRect() const {
    return nodeToWorldTransform().apply(Rect(0.f, 0.f, _viewSize.width, _viewSize.height));
}

bool ScrollView::isNodeVisible(const Node* node) const {
    if (!node || !_container) return false;
    // The box is taken as lying in the container's space and then moved into the view's, so the
    // node should be a direct child of the container.
    const Rect inContainer = node->boundingBox();
    const AffineTransform toView = _container->nodeToParentTransform();
    return toView.apply(inContainer).intersectsRect(Rect(0.f, 0.f, _viewSize.width, _viewSize.height));
}

bool ScrollView::isShownInTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Vec2 ScrollView::alongScrollAxes(const Vec2& v) const {
    switch (_direction) {
        case ScrollViewDirection::HORIZONTAL:
            return Vec2(v.x, 0.f);
        case ScrollViewDirection::VERTICAL:
            return Vec2(0.f, v.y);
        case ScrollViewDirection::BOTH:
            return v;
        case ScrollViewDirection::NONE:
            break;
    }
    return Vec2();
}

// --- offset

Vec2 ScrollView::getContentOffset() const { return _container ? _container->getPosition() : Vec2(); }

// The offset at which the content's right and top edges meet those of the view. A view 200 wide
// over content 500 wide gives -300 at zoom 1 and -800 at zoom 2; content only 100 wide gives +100.
Vec2 ScrollView::minContainerOffset() const {
    const Size& content = getContentSize();
    const float zoom = getZoomScale();
    return Vec2(_viewSize.width - content.width * zoom, _viewSize.height - content.height * zoom);
}

Vec2 ScrollView::maxContainerOffset() const { return Vec2(0.f, 0.f); }

Vec2 ScrollView::clampOffset(const Vec2& offset) const {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    // Short content: left edge at the left, top edge at the top.
    const float minX = std::min(low.x, high.x);
    // Taking the larger value also keeps the lower bound from exceeding the upper one, which
    // std::clamp requires. With a view 200 high and content 100 high, low.y is 100 and both bounds
    // become 100, so the content's top sits at 200, the view's top edge.
    const float maxY = std::max(low.y, high.y);
    return Vec2(std::clamp(offset.x, minX, high.x), std::clamp(offset.y, low.y, maxY));
}

void ScrollView::moveContainer(const Vec2& offset) {
    if (!_container) return;
    _container->setPosition(offset);
    if (_delegate) _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    stopAnimation();
    // A bounceable view takes the offset as given, even past the edges.
    moveContainer(_bounceable ? offset : clampOffset(offset));
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // Written as a negation so that NaN is caught along with zero and negative times;
    // stepAnimation divides by the duration.
    if (!(seconds > 0.f)) {
        setContentOffset(offset, false);
        return;
    }
    stopAnimation();
    _animationFrom = getContentOffset();
    // The target is limited once here, so the steps need no check of their own.
    _animationTo = _bounceable ? offset : clampOffset(offset);
    _animationDuration = seconds;
    _animationElapsed = 0.f;
    _animating = true;
    schedule(schedule_sel(ScrollView::stepAnimation));
}

void ScrollView::stepAnimation(float dt) {
    if (!_animating) return;
    _animationElapsed += dt;
    const float t = std::min(1.f, _animationElapsed / _animationDuration);
    // Linear in time: 0.125 s into a 0.5 s animation gives t = 0.25, a quarter of the way. The
    // last step uses the target itself, so no rounding error is left.
    const Vec2 offset = t >= 1.f ? _animationTo : _animationFrom + (_animationTo - _animationFrom) * t;
    // Stopped before the move, so an animation that the delegate starts from its callback is not
    // cancelled here.
    if (t >= 1.f) stopAnimation();
    moveContainer(offset);
}

void ScrollView::stopAnimation() {
    if (!_animating) return;
    _animating = false;
    unschedule(schedule_sel(ScrollView::stepAnimation));
}

void ScrollView::relocateContainer() {
    const Vec2 offset = getContentOffset();
    const Vec2 settled = clampOffset(offset);
    // Content already inside its limits is left alone, and no animation starts.
    if (settled != offset) setContentOffset(settled, true);
}

// --- zoom

float ScrollView::getZoomScale() const { return _container ? _container->getScaleX() : 1.f; }

void ScrollView::setZoomScale(float scale) {
    // NaN would pass through std::clamp unchanged and end up in the container's scale.
    if (!_container || !std::isfinite(scale)) return;
    scale = std::clamp(scale, _minScale, _maxScale);
    const float old = getZoomScale();
    if (scale == old) return;
    // Keep the content point under the view's centre where it is.
    const Vec2 centre(_viewSize.width * 0.5f, _viewSize.height * 0.5f);
    // The centre in unscaled content units. In a view 200 wide at offset 0, zooming from 1 to 2
    // keeps content point 100 at the centre: the new offset is 100 - 100 * 2 = -100.
    const Vec2 contentPoint = (centre - getContentOffset()) / old;
    _container->setScale(scale);
    Vec2 offset = centre - contentPoint * scale;
    if (!_bounceable) offset = clampOffset(offset);
    stopAnimation();
    moveContainer(offset);
    if (_delegate) _delegate->scrollViewDidZoom(this);
}

// --- touches

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    if (!enabled) stopTracking();
}

// Forgets the touch without moving the content; callers that want it back inside its limits call
// relocateContainer afterwards.
void ScrollView::stopTracking() {
    releaseAndClear(_trackedTouch);
    _dragging = false;
    _touchMoved = false;
}

bool ScrollView::onTouchBegan(Touch* touch) {
    // One finger scrolls at a time. A second touch is refused, and so is any touch while the view
    // or an ancestor is hidden.
    if (_trackedTouch || !_container || !isShownInTree()) return false;
    if (!getViewRect().containsPoint(touch->getLocation())) return false;
    assignRetained(_trackedTouch, touch);
    // A finger put down catches content that is still moving.
    stopAnimation();
    stopDeceleration();
    // Measured in the view's space, which stays still while the container moves under the finger.
    _touchPoint = convertToNodeSpace(touch->getLocation());
    _dragging = true;
    _touchMoved = false;
    _scrollStep = Vec2();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
    if (touch != _trackedTouch || !_dragging) return;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    Vec2 move = alongScrollAxes(point - _touchPoint);
    if (!_touchMoved) {
        // Small jitter of a tap does not scroll; once it does, the content
        // follows from here on without a jump.
        if (move.length() < kDragStartDistance) return;
        _touchMoved = true;
        move = Vec2();
    }
    _touchPoint = point;
    // Outside the view the content stands still, but the point above is still updated, so it does
    // not jump when the finger comes back in.
    if (!getViewRect().containsPoint(touch->getLocation())) return;
    _scrollStep = move;
    const Vec2 offset = getContentOffset() + move;
    moveContainer(_bounceable ? offset : clampOffset(offset));
}

void ScrollView::onTouchEnded(Touch* touch) {
    if (touch != _trackedTouch) return;
    // Read first, because stopTracking clears the flag.
    const bool glide = _touchMoved;
    stopTracking();
    // The last drag step becomes the glide's speed. A drag that ended right after passing the
    // start distance has a zero step and just settles.
    if (glide && _scrollStep.lengthSquared() > 0.f) {
        _decelerating = true;
        schedule(schedule_sel(ScrollView::stepDeceleration));
    } else {
        relocateContainer();
    }
}

void ScrollView::onTouchCancelled(Touch* touch) {
    if (touch != _trackedTouch) return;
    stopTracking();
    relocateContainer();
}

// One step of the glide, scaled by the time passed. At dt = 1/30 s it counts as 2 frames: a step
// of 10 moves the content by 20 and then shrinks to 10 * 0.95 * 0.95 = 9.025.
void ScrollView::stepDeceleration(float dt) {
    if (!_decelerating || _dragging) {
        stopDeceleration();
        return;
    }
    // Limited to 10 frames, so a long pause between updates does not throw the content far away.
    const float frames = std::min(dt * kFramesPerSecond, 10.f);
    Vec2 offset = getContentOffset() + _scrollStep * frames;
    if (!_bounceable) offset = clampOffset(offset);
    _scrollStep = _scrollStep * std::pow(kDecelerationPerFrame, frames);
    moveContainer(offset);

    const Vec2 settled = clampOffset(offset);
    const bool atRest = _scrollStep.lengthSquared() <= kStopStepSquared;
    // Without bounce the glide also ends once another step would be clamped back to the same
    // place, instead of running on against the edge.
    const bool stuckAtEdge = !_bounceable && settled == offset &&
                             clampOffset(offset + _scrollStep) == offset;
    // With a view 200 wide, the glide ends when the content is more than 40 units past its limit.
    const bool farOut = std::fabs(offset.x - settled.x) > _viewSize.width * kOverflowFraction ||
                        std::fabs(offset.y - settled.y) > _viewSize.height * kOverflowFraction;
    if (atRest || stuckAtEdge || farOut) {
        stopDeceleration();
        // Animates the content back if the glide left it past an edge; otherwise it does nothing.
        relocateContainer();
    }
}

void ScrollView::stopDeceleration() {
    if (!_decelerating) return;
    _decelerating = false;
    unschedule(schedule_sel(ScrollView::stepDeceleration));
}

}  // namespace engine
