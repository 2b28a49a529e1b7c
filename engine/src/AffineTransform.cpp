/*
 * Arithmetic on 2D transforms held as six numbers, where x becomes a * x + c * y + tx and y
 * becomes b * x + d * y + ty.
 */
#include "engine/AffineTransform.h"

#include <algorithm>

namespace engine {

// Returns the upright box around the four mapped corners, so a turned rectangle grows: a 2 by 2
// square at 45 degrees gives about 2.83 by 2.83.
Rect AffineTransform::apply(const Rect& r) const {
    const Vec2 corners[4] = {
        apply(Vec2(r.getMinX(), r.getMinY())),
        apply(Vec2(r.getMaxX(), r.getMinY())),
        apply(Vec2(r.getMinX(), r.getMaxY())),
        apply(Vec2(r.getMaxX(), r.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The result applies `first` and then this transform; swapping them generally gives a different
// one.
AffineTransform AffineTransform::concat(const AffineTransform& first) const {
    AffineTransform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
}

AffineTransform AffineTransform::invert() const {
    const float det = a * d - b * c;
    // A zero determinant has no inverse, so the identity is returned instead of dividing by zero.
    if (det == 0.f) return identity();
    const float inv = 1.f / det;
    AffineTransform r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = (c * ty - d * tx) * inv;
    r.ty = (b * tx - a * ty) * inv;
    return r;
}

}  // namespace engine
