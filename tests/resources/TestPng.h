#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace restest {

// Writes a PNG whose pixel (x, y) is pixelAt(x, y) reduced to the layout:
// colorType is a libpng PNG_COLOR_TYPE_* value. Palette pictures use the
// red channel as index into a grey ramp with alpha, bit depth 8 or 16.
struct PngLayout {
    int width = 1;
    int height = 1;
    int colorType = 6;  // PNG_COLOR_TYPE_RGB_ALPHA
    int bitDepth = 8;
    bool interlaced = false;
};

// The RGBA value the writer puts at a pixel.
std::uint32_t testPixel(int x, int y);

std::string encodeTestPng(const PngLayout& layout);
bool writeTestPng(const std::string& path, const PngLayout& layout);

}  // namespace restest
