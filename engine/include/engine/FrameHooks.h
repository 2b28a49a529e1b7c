#pragma once

namespace engine {

// Main-thread work that the director runs at the start of every frame,
// before timers and actions (the HTTP client delivers its completions here).
using FrameHook = void (*)();

// Adding the same hook twice keeps one.
void addFrameHook(FrameHook hook);
void removeFrameHook(FrameHook hook);
void runFrameHooks();

}  // namespace engine
