#pragma once

#include <cstdint>
#include <limits>

namespace FishClock {

// later − earlier in game-clock seconds, saturating instead of wrapping: the
// times come from the server and the host.
inline int64_t secondsBetween(int64_t earlier, int64_t later) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(later, earlier, &difference)) {
        return later > earlier ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return difference;
}

// Seconds from now to the end of a grow time that started at `start`.
inline int64_t secondsLeft(int64_t start, int64_t growSeconds, int64_t now) {
    return secondsBetween(secondsBetween(start, now), growSeconds);
}

// The seconds of a grow time in minutes, an unsigned 32-bit product.
inline int64_t growSeconds(int minutes) {
    return static_cast<int64_t>(static_cast<std::uint32_t>(minutes) * 60u);
}

}  // namespace FishClock
