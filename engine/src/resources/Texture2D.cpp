/*
 * Holds a picture as four bytes per texel, whatever its pixel format, and imitates the format's
 * loss of precision by rounding the values. initWithImage() fills the texels at once through
 * quantizeTexel(), while initWithSize() only records the dimensions and leaves the buffer to be
 * made by realise(). A paint function set with paintOnFirstRead() runs at that point. Since
 * initWithSize() discards any pending paint, it has to come first.
 */
#include "engine/resources/Texture2D.h"

#include <utility>

#include "engine/resources/Image.h"

namespace engine {

namespace {
PixelFormat g_defaultPixelFormat = PixelFormat::RGBA8888;

// Multiplying by 17 repeats the four bits in both halves of the byte, so 0 stays 0, 8 becomes 136
// and 15 becomes 255.
std::uint8_t widen4(unsigned v) { return static_cast<std::uint8_t>(v * 17); }
// The top bits are copied into the freed low ones, so that full intensity stays full: 31 gives 248
// | 7 = 255, where a plain shift would stop at 248.
std::uint8_t widen5(unsigned v) { return static_cast<std::uint8_t>((v << 3) | (v >> 2)); }
std::uint8_t widen6(unsigned v) { return static_cast<std::uint8_t>((v << 2) | (v >> 4)); }
// The weights add up to 1000 and the 500 rounds to nearest: white gives 255, and pure red gives
// 76745 / 1000 = 76.
std::uint8_t luminance(const std::uint8_t in[4]) {
    return static_cast<std::uint8_t>((in[0] * 299u + in[1] * 587u + in[2] * 114u + 500u) / 1000u);
}
// As the image loader premultiplies: (c * (a + 1)) >> 8.
std::uint8_t premultiply(std::uint8_t c, std::uint8_t a) { return static_cast<std::uint8_t>((c * (a + 1u)) >> 8); }
}  // namespace

// Reduces each channel to the bits its format keeps and widens it back to a byte: in RGBA4444 a
// 200 becomes 12, then 204. Formats without alpha come out opaque.
void quantizeTexel(PixelFormat format, const std::uint8_t in[4], std::uint8_t out[4]) {
    switch (format) {
        case PixelFormat::RGBA8888:
            for (int i = 0; i < 4; ++i) out[i] = in[i];
            return;
        case PixelFormat::RGB888:
            out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = 255;
            return;
        case PixelFormat::RGBA4444:
            for (int i = 0; i < 4; ++i) out[i] = widen4(in[i] >> 4);
            return;
        case PixelFormat::RGB5A1:
            for (int i = 0; i < 3; ++i) out[i] = widen5(in[i] >> 3);
            // One bit of alpha is left: 127 turns fully transparent and 128 fully opaque.
            out[3] = (in[3] >> 7) ? 255 : 0;
            return;
        case PixelFormat::RGB565:
            out[0] = widen5(in[0] >> 3), out[1] = widen6(in[1] >> 2), out[2] = widen5(in[2] >> 3), out[3] = 255;
            return;
        case PixelFormat::AI88: {
            const std::uint8_t l = luminance(in);
            out[0] = out[1] = out[2] = l, out[3] = in[3];
            return;
        }
        case PixelFormat::A8:
            // This format keeps alpha alone, so the colour is dropped to black.
            out[0] = out[1] = out[2] = 0, out[3] = in[3];
            return;
        case PixelFormat::I8: {
            const std::uint8_t l = luminance(in);
            out[0] = out[1] = out[2] = l, out[3] = 255;
            return;
        }
    }
}

int bitsPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return 32;
        case PixelFormat::RGB888: return 24;
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
        case PixelFormat::RGB565:
        case PixelFormat::AI88: return 16;
        case PixelFormat::A8:
        case PixelFormat::I8: return 8;
    }
    return 32;
}

const char* pixelFormatName(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888: return "RGBA8888";
        case PixelFormat::RGB888: return "RGB888";
        case PixelFormat::RGBA4444: return "RGBA4444";
        case PixelFormat::RGB5A1: return "RGB5A1";
        case PixelFormat::RGB565: return "RGB565";
        case PixelFormat::AI88: return "AI88";
        case PixelFormat::A8: return "A8";
        case PixelFormat::I8: return "I8";
    }
    return "?";
}

// Affects only later calls of the one-argument initWithImage(); existing textures keep their
// format.
void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { g_defaultPixelFormat = format; }

PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultPixelFormat; }

// The default is the layout of pictures with alpha; one without keeps its 24-bit colour.
bool Texture2D::initWithImage(const Image& image) {
    return initWithImage(image, image.hasAlpha() ? g_defaultPixelFormat : PixelFormat::RGB888);
}

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    if (!initWithSize(image.getWidth(), image.getHeight(), format)) return false;
    // Both flags must follow initWithSize(), which resets them.
    _hasAlpha = image.hasAlpha();
    _premultipliedAlpha = true;
    const std::vector<unsigned char>& source = image.getData();
    // The loop below writes by the source's length, so both buffers must agree on four bytes per
    // texel. A failure here leaves the new size and format in place.
    if (source.size() != getPixels().size()) return false;
    for (std::size_t i = 0; i < source.size(); i += 4) {
        const std::uint8_t a = source[i + 3];
        const std::uint8_t straight[4] = {premultiply(source[i], a), premultiply(source[i + 1], a),
                                          premultiply(source[i + 2], a), a};
        quantizeTexel(format, straight, &_pixels[i]);
    }
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format) {
    // Checked before any field changes, so a refused size leaves the texture as it was.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > Image::kMaxSide || pixelsHigh > Image::kMaxSide) return false;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixelFormat = format;
    _hasAlpha = true;
    _premultipliedAlpha = false;
    _paint = nullptr;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<std::uint8_t>().swap(_pixels);
    _blank = true;
    return true;
}

// Drops the current texels and any earlier paint, but keeps the size and format.
void Texture2D::paintOnFirstRead(std::function<void(std::vector<std::uint8_t>& pixels)> paint) {
    _paint = std::move(paint);
    std::vector<std::uint8_t>().swap(_pixels);
    _blank = true;
}

void Texture2D::realise() const {
    _blank = false;
    // The paint receives a full-sized, zeroed buffer and need only write what it draws; without a
    // paint the texture stays transparent black. The casts come before the product so that it
    // isn't computed in int.
    _pixels.assign(static_cast<std::size_t>(_pixelsWide) * static_cast<std::size_t>(_pixelsHigh) * 4, 0);
    // Taken out first: the paint runs once even if it reads the texels itself.
    auto paint = std::move(_paint);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    _paint = nullptr;
    if (paint) paint(_pixels);
}

// Counts the size in the pixel format, not the buffer held here: 100 x 100 in RGBA4444 reports
// 20000 bytes, though the texels take 40000.
std::size_t Texture2D::getMemoryBytes() const {
    return static_cast<std::size_t>(_pixelsWide) * static_cast<std::size_t>(_pixelsHigh) *
           static_cast<std::size_t>(bitsPerPixel(_pixelFormat)) / 8;
}

}  // namespace engine
