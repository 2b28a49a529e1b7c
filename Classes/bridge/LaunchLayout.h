#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

// What the launch fixes from the surface, the art size and the language:
// the design resolution and the resource search paths.
namespace LaunchLayout {

// The host's OS version from which HD art is chosen at first start.
constexpr float kHDMinimumOSVersion = 14.0f;

// The design size for a surface of aspect ratio width / height: 1024, 1080
// or 1136 × 640 for HD art (r ≤ 1.6, ≤ 1.7, above), half of it for SD.
engine::Size designSizeFor(float aspectRatio, bool hd);

// The fourteen search paths, general ones first, then the art size's.
std::vector<std::string> searchPathsFor(bool japanese, bool hd);

}  // namespace LaunchLayout
