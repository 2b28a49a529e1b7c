#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "engine/Geometry.h"
#include "engine/draw/BlendFunc.h"

namespace engine {

// Immediate drawing of simple shapes (points), with the render state they
// use: blending, blend function, point size and colour. Every draw is
// recorded with the state it ran under, and painted when a picture is being
// drawn. Points are in world (design)
// coordinates. Main thread only.
class DrawPrimitives {
public:
    struct PointsDraw {
        std::vector<Vec2> points;
        float pointSize = 1.f;
        Color4B color;
        bool blending = false;
        BlendFunc blendFunc;
    };

    // The record keeps the newest draws only, so drawing every frame stays small.
    static constexpr std::size_t kRecordLimit = 1024;

    static DrawPrimitives* getInstance();

    void setBlendingEnabled(bool enabled) { _blending = enabled; }
    bool isBlendingEnabled() const { return _blending; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // Sizes below 1 are drawn as 1, as the graphics library does.
    void setPointSize(float size) { _pointSize = size < 1.f ? 1.f : size; }
    float getPointSize() const { return _pointSize; }
    void setDrawColor(const Color4B& color) { _color = color; }
    const Color4B& getDrawColor() const { return _color; }

    // Draws the points with the present state; an empty list draws nothing.
    void drawPoints(const std::vector<Vec2>& points);

    const std::deque<PointsDraw>& getRecordedDraws() const { return _recorded; }
    void clearRecordedDraws() { _recorded.clear(); }

    // The surface was created again: the render state is that of a fresh
    // surface (blending off, the default blend function, point size 1,
    // opaque white). What was drawn stays recorded.
    void reinit();

    // A fresh surface's state and an empty record.
    void resetForTests();

private:
    DrawPrimitives() = default;
    void paint(const PointsDraw& draw) const;
    ~DrawPrimitives() = delete;

    bool _blending = false;
    BlendFunc _blendFunc;
    float _pointSize = 1.f;
    Color4B _color{255, 255, 255, 255};
    std::deque<PointsDraw> _recorded;
};

}  // namespace engine
