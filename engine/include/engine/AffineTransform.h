#pragma once

#include "engine/Geometry.h"

namespace engine {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static AffineTransform identity() { return {}; }

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& r) const;
    // `this` applied after `first`: result(p) == apply(first.apply(p)).
    AffineTransform concat(const AffineTransform& first) const;
    // A singular transform inverts to the identity.
    AffineTransform invert() const;
};

}  // namespace engine
