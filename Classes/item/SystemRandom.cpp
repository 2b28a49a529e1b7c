/*
 * Hands out random numbers from rand or from an injected function, with one shared state holding
 * that function and whether rand has been seeded. The function goes first; without it, rand is
 * seeded from the device unless a seed was set already.
 */
#include "item/SystemRandom.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

namespace {

struct SystemRandomState {
    bool seeded = false;
    std::function<std::int32_t()> source;
};

SystemRandomState& state() {
    static SystemRandomState s;
    return s;
}

void seedFromDevice() {
    std::srand(std::random_device{}());
    state().seeded = true;
}

}  // namespace

std::int32_t SystemRandom::next() {
    SystemRandomState& s = state();
    if (s.source) return std::clamp(s.source(), std::int32_t{0}, kMax);
    if (!s.seeded) seedFromDevice();
    // RAND_MAX is kMax with the C library the game is built against.
    return static_cast<std::int32_t>(std::rand());
}

void SystemRandom::seed(std::uint32_t value) {
    SystemRandomState& s = state();
    s.source = nullptr;
    std::srand(value);
    s.seeded = true;
}

// An empty function leads next back to rand without a new seed.
void SystemRandom::setSource(std::function<std::int32_t()> source) { state().source = std::move(source); }

void SystemRandom::reset() {
    state().source = nullptr;
    seedFromDevice();
}
