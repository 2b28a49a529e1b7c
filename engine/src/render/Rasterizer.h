#pragma once
// The fill of one quad on a canvas: coverage by pixel centres, texture sampling (nearest when texels map one to
// one onto pixels, bilinear otherwise, clamped to the edge), the alpha test, the stencil, the LEQUAL depth test and
// the blend. Used by Renderer only.

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

struct FragmentState {
    bool depthTest = false;
    bool depthWrite = false;
    float depth = 1.f;
    // Fragments pass where (stencil & testMask) == testMask.
    std::uint8_t testMask = 0;
    // Writing the stencil instead of colour and depth.
    bool stencilWrite = false;
    std::uint8_t stencilBit = 0;
    bool stencilValue = false;
    // Discard texels whose alpha is at or below the limit.
    bool discardBelow = false;
    float alphaLimit = 0.f;
    int scissorX0 = 0, scissorY0 = 0, scissorX1 = 0, scissorY1 = 0;
};

// A 0–1 channel as a colour byte, rounded and clamped.
std::uint8_t toColorByte(float v);

// Pixels blended into the colour buffer.
std::int64_t rasterizeQuad(const Canvas& canvas, const Quad& quad, const FragmentState& state);

}  // namespace engine
