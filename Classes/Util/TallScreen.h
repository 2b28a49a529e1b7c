#pragma once

#include "engine/Geometry.h"

// Offsets that keep screens clear of a tall phone's notch and a large
// tablet's extra height. Flag 1 moves right, 2 up, 4 left; the offsets are
// design units through WindowUtility::resizeX.
namespace TallScreen {

enum class Device { Ordinary, TallPhone, LargeTablet };

constexpr int kFlagRight = 1;
constexpr int kFlagUp = 2;
constexpr int kFlagLeft = 4;

// The device as the host's probes see it.
Device currentDevice();

// Every flag set applies, in the order 1, 2, 4 (a large tablet knows flag 2 only).
engine::Vec2 adjustPosition(Device device, int flags, const engine::Vec2& point);
// Only the first flag set of 1, 2, 4 applies (a large tablet knows flag 2 only).
float adjust(Device device, int flags, float value);
// The window height less the art's base height on a tall device; the window height otherwise.
float diffBaseImageSizeHeight(Device device, float windowHeight);

}  // namespace TallScreen
