#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The uniform 32-bit random source of the whole program. By default a
// Mersenne twister seeded once from the device; tests seed it or inject
// their own sequence.
class Random {
public:
    static std::uint32_t next();
    // Restarts the default generator at a known state (drops an injected source).
    static void seed(std::uint32_t value);
    // Every `next` then comes from `source`.
    static void setSource(std::function<std::uint32_t()> source);
    // Back to the default generator, freshly seeded from the device.
    static void reset();
};

}  // namespace engine
