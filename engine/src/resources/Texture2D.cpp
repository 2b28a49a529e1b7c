#include "engine/resources/Texture2D.h"

#include "engine/resources/Image.h"

namespace engine {

namespace {
PixelFormat g_defaultPixelFormat = PixelFormat::RGBA8888;
}  // namespace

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

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) { g_defaultPixelFormat = format; }

PixelFormat Texture2D::getDefaultAlphaPixelFormat() { return g_defaultPixelFormat; }

bool Texture2D::initWithImage(const Image& image) { return initWithImage(image, g_defaultPixelFormat); }

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
    if (!initWithSize(image.getWidth(), image.getHeight(), format)) return false;
    _hasAlpha = image.hasAlpha();
    return true;
}

bool Texture2D::initWithSize(int pixelsWide, int pixelsHigh, PixelFormat format) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixelFormat = format;
    _hasAlpha = true;
    return true;
}

std::size_t Texture2D::getMemoryBytes() const {
    return static_cast<std::size_t>(_pixelsWide) * static_cast<std::size_t>(_pixelsHigh) *
           static_cast<std::size_t>(bitsPerPixel(_pixelFormat)) / 8;
}

}  // namespace engine
