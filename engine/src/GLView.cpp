/*
 * Fits a design resolution into the real frame. Both size setters store their input and call
 * applyPolicy, which works out the design size, the scales and the viewport afresh; the visible
 * area is then computed from those on request. The setters may come in either order, since
 * applyPolicy uses the plain frame at scale 1 until it has both a policy and a frame.
 */
#include "engine/GLView.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

GLView* GLView::create(const std::string& name) {
    GLView* view = new (std::nothrow) GLView(name);
    if (view) view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(width > 0.f) || !(height > 0.f)) return;
    _frameSize = Size(width, height);
    applyPolicy();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (!(width > 0.f) || !(height > 0.f) || policy == ResolutionPolicy::UNKNOWN) return;
    _requestedDesignSize = Size(width, height);
    _policy = policy;
    applyPolicy();
}

void GLView::applyPolicy() {
    if (_policy == ResolutionPolicy::UNKNOWN || !(_frameSize.width > 0.f)) {
        _designSize = _frameSize;
        _scaleX = _scaleY = 1.f;
        _viewPort = Rect(0.f, 0.f, _frameSize.width, _frameSize.height);
        return;
    }
    // Starts again from the requested size, because the FIXED policies change _designSize and the
    // next frame change must not build on that result.
    _designSize = _requestedDesignSize;
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    // For a frame of 800 x 400 and a design of 200 x 200 the scales start as 4 and 2. SHOW_ALL
    // takes 2, a 400 x 400 viewport at x 200; NO_BORDER takes 4, an 800 x 800 viewport at y -200.
    // FIXED_HEIGHT widens the design to 400 x 200, and FIXED_WIDTH cuts it to 200 x 100.
    switch (_policy) {
        case ResolutionPolicy::SHOW_ALL:
            _scaleX = _scaleY = std::min(_scaleX, _scaleY);
            break;
        case ResolutionPolicy::NO_BORDER:
            _scaleX = _scaleY = std::max(_scaleX, _scaleY);
            break;
        case ResolutionPolicy::FIXED_HEIGHT:
            _scaleX = _scaleY;
            _designSize.width = std::ceil(_frameSize.width / _scaleX);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            _scaleY = _scaleX;
            _designSize.height = std::ceil(_frameSize.height / _scaleY);
            break;
        case ResolutionPolicy::EXACT_FIT:
        case ResolutionPolicy::UNKNOWN:
            break;
    }
    const float width = _designSize.width * _scaleX;
    const float height = _designSize.height * _scaleY;
    _viewPort = Rect((_frameSize.width - width) / 2.f, (_frameSize.height - height) / 2.f, width, height);
}

Size GLView::getVisibleSize() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _designSize;
}

// Only NO_BORDER pushes part of the design off the frame. In the 800 x 400 example the visible
// size is 200 x 100, so the origin is (0, 50).
Vec2 GLView::getVisibleOrigin() const {
    if (_policy == ResolutionPolicy::NO_BORDER) {
        const Size visible = getVisibleSize();
        return Vec2((_designSize.width - visible.width) / 2.f, (_designSize.height - visible.height) / 2.f);
    }
    return Vec2();
}

}  // namespace engine
