#pragma once
// Steps frames the way the director does (frame hooks first, autorelease pool
// drained at the end) until a condition holds or the time is up.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/FrameHooks.h"
#include "engine/Ref.h"

namespace test_support {

inline void stepFrame() {
    engine::runFrameHooks();
    engine::AutoreleasePool::getInstance()->clear();
}

inline bool stepFramesUntil(const std::function<bool()>& done,
                            std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace test_support
