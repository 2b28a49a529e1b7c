// The director's picture of the screen, drawn on the CPU.
#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"

namespace engine {

bool Director::renderPicture(Image* picture) {
    if (!picture || !_view) return false;
    const Size design = getWinSize();
    const int width = static_cast<int>(design.width), height = static_cast<int>(design.height);
    // Checked before the buffers are allocated, so an oversized design never asks for the memory.
    if (width <= 0 || height <= 0 || width > Image::kMaxSide || height > Image::kMaxSide) return false;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> color(count * 4);
    std::vector<float> depth(count);
    // The vector starts zeroed, so the stencil needs no clear of its own. Depth does: left at 0,
    // it would make the LEQUAL test turn away nearly all quads.
    std::vector<std::uint8_t> stencil(count);
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.color = color.data();
    canvas.depth = depth.data();
    canvas.stencil = stencil.data();
    Renderer::clearColor(&canvas, 0.f, 0.f, 0.f, 1.f);
    Renderer::clearDepth(&canvas, 1.f);
    Renderer::pushCanvas(&canvas);
    if (_runningScene) _runningScene->visit();
    if (_notificationNode) _notificationNode->visit();
    // The canvas points into local buffers, so it has to leave the stack before this function
    // returns.
    Renderer::popCanvas();

    return readCanvas(canvas, false, picture);
}

}  // namespace engine
