#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// How the design resolution is fitted into the frame.
enum class ResolutionPolicy {
    EXACT_FIT,     // stretched to fill, x and y scaled apart
    NO_BORDER,     // fills the frame, the overflow is cut off
    SHOW_ALL,      // all of it shows, letterboxed
    FIXED_HEIGHT,  // height fits; the design width follows the frame
    FIXED_WIDTH,   // width fits; the design height follows the frame
    UNKNOWN,
};

// The drawing surface (headless): frame size in pixels and the design
// resolution laid over it.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);

    const std::string& getViewName() const { return _name; }

    // Sizes that are not positive are ignored.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size after the policy (the frame size until one is set).
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // Where the design area lies in the frame, in pixels.
    const Rect& getViewPortRect() const { return _viewPort; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // The part of the design area inside the frame, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    bool isOpenGLReady() const { return true; }

private:
    explicit GLView(const std::string& name) : _name(name) {}
    void applyPolicy();

    std::string _name;
    Size _frameSize;
    Size _requestedDesignSize;
    Size _designSize;
    ResolutionPolicy _policy = ResolutionPolicy::UNKNOWN;
    Rect _viewPort;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
};

}  // namespace engine
