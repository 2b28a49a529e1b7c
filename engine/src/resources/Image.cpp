/*
 * Decodes PNG and JPEG pictures into tightly packed 8-bit RGBA pixels, or takes over raw pixels
 * that already have that layout. The leading bytes choose the decoder; the file name plays no
 * part. PNG data passes through libpng, which pulls bytes through a memory callback and leaves by
 * a long jump on error. Loading resets the image first, so a failed load leaves it empty.
 */
#include "engine/resources/Image.h"

#include <csetjmp>
#include <cstring>
#include <utility>

#include <png.h>

#include "engine/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

namespace {

const char* kTag = "Image";

// Borrows the caller's bytes, which must outlive the decode. The offset never exceeds the size.
struct MemoryReader {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Comparing with the remaining bytes avoids the overflow that offset + length could have.
    // png_error does not return, so the copy is not reached on truncated input.
    if (length > reader->size - reader->offset) png_error(png, "truncated data");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

// libpng does not allow its error handler to return; the jump lands at the setjmp in decodePng.
void reportError(png_structp png, png_const_charp message) {
    platformLog(LOG_WARN, kTag, "PNG decoding failed: %s", message ? message : "");
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct Decoded {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool hasAlpha = false;
};

// Everything libpng may jump out of lives here; the buffers belong to the
// caller, so a jump leaves no C++ object half-destroyed. The only locals
// touched after setjmp are read before it.
bool decodePng(png_structp png, png_infop info, MemoryReader* reader, std::vector<unsigned char>* pixels,
               std::vector<png_bytep>* rows, Decoded* result) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_read_fn(png, reader, readFromMemory);
    // Makes png_read_info fail on oversized pictures, before memory for their pixels is requested.
    png_set_user_limits(png, Image::kMaxSide, Image::kMaxSide);
    png_read_info(png, info);

    png_uint_32 width = png_get_image_width(png, info);
    png_uint_32 height = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    int bitDepth = png_get_bit_depth(png, info);
    bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Taken from the file's own layout, before the filler below gives opaque pictures an alpha
    // byte too.
    result->hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || hasTransparency;

    // Every layout becomes 8-bit RGBA.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency) png_set_tRNS_to_alpha(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Without alpha in the file, an opaque 0xff byte is added after the colours to reach four
    // bytes per pixel.
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Must follow the transformation calls, because it updates the info so that png_get_rowbytes
    // reports the converted row size.
    png_read_update_info(png, info);

    // The row pointers below assume this stride, for example 40 bytes for a width of 10, so a
    // different size stops the decode.
    if (width == 0 || height == 0 || png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) {
        png_error(png, "unexpected layout");
    }
    pixels->resize(static_cast<std::size_t>(width) * height * 4);
    rows->resize(height);
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = pixels->data() + static_cast<std::size_t>(y) * width * 4;
    // Interlaced files are filled in over several passes, which is why the pointers to all rows
    // are set up at once.
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);

    result->width = width;
    result->height = height;
    return true;
}

}  // namespace

bool Image::initWithImageFile(const std::string& filename) {
    std::string contents;
    if (!FileUtils::getInstance()->readFile(filename, &contents)) {
        *this = Image();
        return false;
    }
    return initWithImageData(reinterpret_cast<const unsigned char*>(contents.data()), contents.size());
}

bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
    *this = Image();
    // Eight bytes are needed for the PNG signature, and this also covers the three read for the
    // JPEG check.
    if (!data || size < 8) return false;
    if (png_sig_cmp(data, 0, 8) == 0) return initWithPngData(data, size);
    if (data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return initWithJpegData(data, size);
    return false;
}

// Takes the pixels by value and moves them in, after requiring exactly width * height * 4 bytes: a
// 2 by 3 picture needs 24.
bool Image::initWithRawData(std::vector<unsigned char> rgba, int width, int height, bool hasAlpha) {
    *this = Image();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return false;
    }
    _pixels = std::move(rgba);
    _width = width;
    _height = height;
    _hasAlpha = hasAlpha;
    return true;
}

bool Image::initWithPngData(const unsigned char* data, std::size_t size) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, reportError, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }

    MemoryReader reader{data, size, 0};
    std::vector<png_bytep> rows;
    Decoded decoded;
    // The buffers and the decoded header live in this function, outside the one libpng jumps back
    // into, so their destructors still run after an error.
    bool ok = decodePng(png, info, &reader, &_pixels, &rows, &decoded);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        // An error midway can leave partly decoded pixels behind; they are released so the image
        // stays empty.
        _pixels.clear();
        _pixels.shrink_to_fit();
        return false;
    }
    _width = static_cast<int>(decoded.width);
    _height = static_cast<int>(decoded.height);
    _hasAlpha = decoded.hasAlpha;
    return true;
}

}  // namespace engine
