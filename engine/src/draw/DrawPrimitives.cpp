#include "engine/draw/DrawPrimitives.h"

#include <utility>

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
    _recorded.push_back(std::move(draw));
    while (_recorded.size() > kRecordLimit) _recorded.pop_front();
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
