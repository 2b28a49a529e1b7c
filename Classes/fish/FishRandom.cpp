/*
 * Draws the fish's random numbers from the engine's generator and cuts them to a range by
 * remainder.
 */
#include "fish/FishRandom.h"

#include "engine/Random.h"

namespace FishRandom {

std::uint32_t draw() { return engine::Random::next(); }

std::uint32_t below(int range) {
    // Drawn before the range is checked, so an empty range still uses up one number.
    const std::uint32_t r = draw();
    if (range < 1) return 0;
    return r % static_cast<std::uint32_t>(range);
}

}  // namespace FishRandom
