#pragma once

#include <cstdint>
#include <functional>

// The system's `rand`, 0 to 2^31 - 1: the second random source, apart from
// the engine's, which only the fireworks draw their pauses from. Seeded once
// from the device on first use; tests seed it or inject their own sequence.
class SystemRandom {
public:
    static constexpr std::int32_t kMax = 0x7FFFFFFF;

    // The next value, 0 to kMax; an injected value outside is clamped.
    static std::int32_t next();
    // Restarts the system generator at a known state (drops an injected source).
    static void seed(std::uint32_t value);
    // Every `next` then comes from `source`.
    static void setSource(std::function<std::int32_t()> source);
    // Back to the system generator, freshly seeded from the device.
    static void reset();
};
