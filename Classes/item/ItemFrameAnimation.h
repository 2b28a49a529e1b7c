#pragma once

#include <cstddef>

namespace engine {
class Sprite;
}

// Runs on the sprite, untagged, an animation that loops for ever over the
// frames named by the format ("sea_pen_%d.png") with the indices, in order,
// `delay` seconds a frame. Frames missing from the sprite-frame cache are
// left out; without any frame nothing runs.
void runLoopingFrameAnimation(engine::Sprite* sprite, const char* frameFormat, const int* indices, std::size_t count,
                              float delay);

template <std::size_t Count>
void runLoopingFrameAnimation(engine::Sprite* sprite, const char* frameFormat, const int (&indices)[Count],
                              float delay) {
    runLoopingFrameAnimation(sprite, frameFormat, indices, Count, delay);
}
