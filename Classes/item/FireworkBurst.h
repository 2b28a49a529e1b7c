#pragma once

#include "engine/Ref.h"

namespace engine {
class Array;
class Sprite;
}  // namespace engine

// The pause before each burst of one run of a firework: 1 + r × 2^-30
// seconds in single precision for the next value r of the system's rand, so
// 1 s to 3 s.
float drawFireworkPause();

// Runs on the sprite, untagged and for ever: a pause drawn once for this
// run, the burst of `burstFrames` (`frameDelay` seconds a frame, once,
// keeping its last frame), then `finished` on `target`. Nothing runs without
// a sprite or without any burst frame.
void runFireworkBursts(engine::Sprite* sprite, engine::Array* burstFrames, float frameDelay, engine::Ref* target,
                       engine::SEL_CallFunc finished);
