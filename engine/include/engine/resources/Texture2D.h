#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Image;

// Pixel layouts a texture can be made in. Screens choose 16-bit sheets to
// save memory; the texels then keep only the bits the layout stores.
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

// A picture with its texels. Pictures are premultiplied by their alpha and
// cut down to the layout's bits on load, as an upload to the GPU would; the
// texels are then kept widened back to 8-bit RGBA for drawing. Content size
// equals the pixel size (content scale 1).
class Texture2D : public Ref {
public:
    // The layout given to every texture with alpha made from now on; RGBA8888 at start.
    static void setDefaultAlphaPixelFormat(PixelFormat format);
    static PixelFormat getDefaultAlphaPixelFormat();

    Texture2D() = default;

    // In the current default layout; RGB888 for a picture without alpha.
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

    // RGBA, 4 bytes a texel, row 0 first: the picture's top row, or a render
    // texture's bottom row (the order the GPU keeps them in).
    // A texture made by size keeps no texels until they are first read.
    const std::vector<std::uint8_t>& getPixels() const {
        if (_blank) realise();
        return _pixels;
    }
    // For the render texture that draws into this texture.
    std::vector<std::uint8_t>& getMutablePixels() {
        if (_blank) realise();
        return _pixels;
    }
    // Texels drawn only when first read: rendered text is mostly made long
    // before it is drawn, and much of it never is. `paint` gets blank texels
    // to draw into and must own everything it uses; a later call replaces a
    // paint not run yet. Reading the texels runs it once.
    void paintOnFirstRead(std::function<void(std::vector<std::uint8_t>& pixels)> paint);
    // Pictures are; a texture drawn into holds whatever was blended into it.
    bool hasPremultipliedAlpha() const { return _premultipliedAlpha; }
    void setPremultipliedAlpha(bool premultiplied) { _premultipliedAlpha = premultiplied; }

private:
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    PixelFormat _pixelFormat = PixelFormat::RGBA8888;
    bool _hasAlpha = false;
    bool _premultipliedAlpha = false;
    // Makes the blank texels and runs the paint waiting for them.
    void realise() const;

    mutable std::vector<std::uint8_t> _pixels;
    mutable std::function<void(std::vector<std::uint8_t>&)> _paint;
    mutable bool _blank = false;  // the texels are all zero and not made yet
};

// One RGBA texel (straight 8-bit channels) as the layout stores it, widened
// back to 8 bits the way the GPU reads it: channels are cut to the layout's
// bits, alpha-only layouts read as black, luminance ones as grey.
void quantizeTexel(PixelFormat format, const std::uint8_t in[4], std::uint8_t out[4]);

}  // namespace engine
