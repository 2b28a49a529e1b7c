/*
 * Builds PNG pictures in memory whose pixels follow from their coordinates alone, so a test can
 * work out what a decoder has to return. The encoder fills raw rows from the pixel formula, cuts
 * each pixel down to the channels of the requested layout and passes the rows to libpng, which
 * appends its output to a string. A libpng error ends as an empty string, which the file-writing
 * step reports as false without writing a file.
 */
#include "TestPng.h"

#include <csetjmp>

#include <png.h>

#include "ResourceTestSupport.h"

namespace restest {

namespace {

void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Null in place of this callback would make libpng install its own flush, which treats the io
// pointer as a FILE*; here that pointer is a std::string.
void flushNothing(png_structp) {}

int channelsOf(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        case PNG_COLOR_TYPE_PALETTE: return 1;
        default: return 4;
    }
}

bool encodeInto(const PngLayout& layout, std::vector<std::vector<png_byte>>* rows, std::string* out) {
    std::vector<png_bytep> pointers;
    for (auto& row : *rows) pointers.push_back(row.data());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // One test covers both failures: info is also null when png could not be created, and
    // png_destroy_write_struct accepts a null png.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here, so this must precede the calls below. png and
    // info are set before it and not changed after, which keeps their values valid for the
    // cleanup.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendToString, flushNothing);
    png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colorType,
                 layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        png_byte alpha[256];
        for (int i = 0; i < 256; ++i) {
            // Index i becomes grey i with alpha 255 - i: index 48 decodes to (48, 48, 48, 207).
            palette[i].red = palette[i].green = palette[i].blue = static_cast<png_byte>(i);
            alpha[i] = static_cast<png_byte>(255 - i);
        }
        png_set_PLTE(png, info, palette, 256);
        png_set_tRNS(png, info, alpha, 256, nullptr);
    }
    png_write_info(png, info);
    if (layout.bitDepth == 16) png_set_swap(png);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Pixel (1, 2) gives r = 48, g = 113, b = 103, a = 135, packed as 0x30716787 with red in the top
// byte.
std::uint32_t testPixel(int x, int y) {
    std::uint32_t r = static_cast<std::uint32_t>((x * 37 + 11) & 0xff);
    std::uint32_t g = static_cast<std::uint32_t>((y * 53 + 7) & 0xff);
    std::uint32_t b = static_cast<std::uint32_t>((x * y + 101) & 0xff);
    std::uint32_t a = static_cast<std::uint32_t>((x + y * 3 + 128) & 0xff);
    return (r << 24) | (g << 16) | (b << 8) | a;
}

std::string encodeTestPng(const PngLayout& layout) {
    int channels = channelsOf(layout.colorType);
    int bytesPerSample = layout.bitDepth == 16 ? 2 : 1;
    std::vector<std::vector<png_byte>> rows(layout.height);
    for (int y = 0; y < layout.height; ++y) {
        rows[y].resize(static_cast<std::size_t>(layout.width) * channels * bytesPerSample);
        for (int x = 0; x < layout.width; ++x) {
            std::uint32_t p = testPixel(x, y);
            png_byte rgba[4] = {png_byte(p >> 24), png_byte(p >> 16), png_byte(p >> 8), png_byte(p)};
            png_byte samples[4];
            switch (layout.colorType) {
                case PNG_COLOR_TYPE_GRAY: samples[0] = rgba[0]; break;
                case PNG_COLOR_TYPE_GRAY_ALPHA: samples[0] = rgba[0]; samples[1] = rgba[3]; break;
                case PNG_COLOR_TYPE_RGB: samples[0] = rgba[0]; samples[1] = rgba[1]; samples[2] = rgba[2]; break;
                case PNG_COLOR_TYPE_PALETTE: samples[0] = rgba[0]; break;
                default: for (int c = 0; c < 4; ++c) samples[c] = rgba[c];
            }
            for (int c = 0; c < channels; ++c) {
                // At 3 channels and 2 bytes per sample, pixel 2, channel 1 starts at byte (2 * 3 +
                // 1) * 2 = 14 of its row.
                png_byte* at = &rows[y][(static_cast<std::size_t>(x) * channels + c) * bytesPerSample];
                // 16-bit samples repeat the byte, so stripping gives it back.
                for (int k = 0; k < bytesPerSample; ++k) at[k] = samples[c];
            }
        }
    }
    std::string out;
    if (!encodeInto(layout, &rows, &out)) return std::string();
    return out;
}

bool writeTestPng(const std::string& path, const PngLayout& layout) {
    std::string png = encodeTestPng(layout);
    if (png.empty()) return false;
    writeFile(path, png);
    return true;
}

}  // namespace restest
