#pragma once

#include <cstdint>

// The fish's random draws: a uniform 32-bit number taken modulo the range.
namespace FishRandom {

// One uniform 32-bit number, for the rules that test its bits themselves.
std::uint32_t draw();

// r mod range; 0 for a range below 1, which has no value to draw.
std::uint32_t below(int range);

}  // namespace FishRandom
