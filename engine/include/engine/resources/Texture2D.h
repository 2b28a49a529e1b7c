#pragma once

#include <cstddef>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Image;

// Pixel layouts a texture can be made in. Nothing is uploaded here; the
// layout is recorded because screens choose 16-bit sheets to save memory.
enum class PixelFormat {
    RGBA8888,
    RGB888,
    RGBA4444,
    RGB5A1,
    RGB565,
    AI88,
    A8,
    I8,
};

int bitsPerPixel(PixelFormat format);
const char* pixelFormatName(PixelFormat format);

// A picture known by its sizes and layout. The engine draws nothing, so the
// pixels are not kept. Content size equals the pixel size (content scale 1).
class Texture2D : public Ref {
public:
    // The layout given to every texture made from now on; RGBA8888 at start.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    Texture2D() = default;

    // In the current default layout.
    bool initWithImage(const Image& image);
    bool initWithImage(const Image& image, PixelFormat format);
    // A texture that is drawn into (rendered text, screenshots).
    bool initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSize() const { return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)); }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    bool hasAlpha() const { return _hasAlpha; }
    // Estimated memory the picture would take in its layout.
    std::size_t getMemoryBytes() const;

private:
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    PixelFormat _pixelFormat = PixelFormat::RGBA8888;
    bool _hasAlpha = false;
};

}  // namespace engine
