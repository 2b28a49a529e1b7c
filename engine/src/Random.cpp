/*
 * Hands out 32-bit random numbers from one process-wide state: an installed source function
 * answers if there is one, otherwise a Mersenne Twister generator does.
 */
#include "engine/Random.h"

#include <random>
#include <utility>

namespace engine {

namespace {
struct RandomState {
    std::mt19937 generator{std::random_device{}()};
    std::function<std::uint32_t()> source;
};

RandomState& state() {
    static RandomState s;
    return s;
}
}  // namespace

std::uint32_t Random::next() {
    RandomState& s = state();
    if (s.source) return s.source();
    return static_cast<std::uint32_t>(s.generator());
}

void Random::seed(std::uint32_t value) {
    RandomState& s = state();
    // With a source left in place next() would bypass the generator, and the seed would have no
    // effect.
    s.source = nullptr;
    s.generator.seed(value);
}

void Random::setSource(std::function<std::uint32_t()> source) { state().source = std::move(source); }

void Random::reset() {
    RandomState& s = state();
    s.source = nullptr;
    s.generator.seed(std::random_device{}());
}

}  // namespace engine
