#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {
class Animate;
class Array;
class Sprite;
class SpriteFrame;
}  // namespace engine

// The cached sprite frame of the index in the format ("tbox_%d.png"), or null.
engine::SpriteFrame* itemFrame(const char* frameFormat, int index);
// Appends that frame to the array; a missing frame is left out.
void appendItemFrame(engine::Array* frames, const char* frameFormat, int index);
// The sprite shows that frame; nothing when it is missing.
void showItemFrame(engine::Sprite* sprite, const char* frameFormat, int index);

// An animation of the named frames, in order, `delay` seconds a frame, with
// the engine's loop count (kAnimationLoopForever, or 1 to keep the last
// frame). Frames missing from the cache are left out; null without any.
engine::Animate* createItemFrameAnimation(const char* frameFormat, const int* indices, std::size_t count, float delay,
                                          std::uint32_t loops);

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

// Shows the first of the frames at once, then plays them once under the
// tag, keeping the last. False (and nothing changed) without a sprite or
// without any of the frames.
bool runItemFrameAnimationOnce(engine::Sprite* sprite, const char* frameFormat, const int* indices, std::size_t count,
                               float delay, int tag);

template <std::size_t Count>
bool runItemFrameAnimationOnce(engine::Sprite* sprite, const char* frameFormat, const int (&indices)[Count], float delay,
                               int tag) {
    return runItemFrameAnimationOnce(sprite, frameFormat, indices, Count, delay, tag);
}
