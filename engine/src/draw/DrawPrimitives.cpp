/*
 * Paints square points with the current colour, size and blend settings and keeps a bounded record
 * of the calls. drawPoints() copies the settings into a PointsDraw, so later changes leave
 * recorded draws as they were.
 */
#include "engine/draw/DrawPrimitives.h"

#include <utility>

#include "engine/render/Renderer.h"

namespace engine {

DrawPrimitives* DrawPrimitives::getInstance() {
    static DrawPrimitives* instance = new DrawPrimitives();
    return instance;
}

void DrawPrimitives::drawPoints(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    PointsDraw draw;
    draw.points = points;
    draw.pointSize = _pointSize;
    draw.color = _color;
    draw.blending = _blending;
    draw.blendFunc = _blendFunc;
    paint(draw);
    // Recorded even when paint() returned early because nothing is being drawn; past the limit the
    // oldest entries go first.
    _recorded.push_back(std::move(draw));
    while (_recorded.size() > kRecordLimit) _recorded.pop_front();
}

void DrawPrimitives::paint(const PointsDraw& draw) const {
    if (!Renderer::isDrawing()) return;
    // Square points of the point size, centred on world points (one world unit is one canvas pixel).
    const float half = draw.pointSize / 2.f;
    for (const Vec2& point : draw.points) {
        Quad quad;
        // For a size of 4, a point at (10, 10) gives a quad that starts at (8, 8).
        quad.toCanvas.tx = point.x - half;
        quad.toCanvas.ty = point.y - half;
        quad.width = quad.height = draw.pointSize;
        vertexColor(Color3B(draw.color.r, draw.color.g, draw.color.b), draw.color.a, false, quad.color);
        quad.blend = draw.blending ? draw.blendFunc : BlendFunc::DISABLE;
        Renderer::drawQuad(quad);
    }
}

void DrawPrimitives::reinit() {
    _blending = false;
    _blendFunc = BlendFunc();
    _pointSize = 1.f;
    _color = Color4B(255, 255, 255, 255);
}

void DrawPrimitives::resetForTests() {
    reinit();
    _recorded.clear();
}

}  // namespace engine
