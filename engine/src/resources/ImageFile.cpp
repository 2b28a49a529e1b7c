/*
 * Encodes an Image as PNG or JPEG in memory and then writes the bytes to a file. The path's
 * extension picks the encoder: PNG is produced here by libpng, whose output callback appends to a
 * vector, and JPEG is handed to encodeJpeg. Writing starts only after encoding has succeeded, so a
 * failed encode leaves an existing file at that path as it was.
 */
#include "engine/resources/ImageFile.h"

#include <algorithm>
#include <cctype>
#include <csetjmp>

#include <png.h>

#include "engine/Log.h"
#include "engine/resources/AtomicFile.h"
#include "engine/resources/Image.h"

namespace engine {

namespace {

const char* kTag = "ImageFile";
constexpr int kJpegQuality = 90;

// libpng delivers the stream in consecutive pieces, so each one is appended at the end.
void appendToBuffer(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A memory buffer has nothing to flush, but passing null would make libpng use its default, which
// expects a FILE.
void flushNothing(png_structp) {}

void reportError(png_structp png, png_const_charp message) {
    platformLog(LOG_WARN, kTag, "PNG encoding failed: %s", message ? message : "");
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// The row and output vectors belong to encodePng, so a jump out of libpng does not skip their
// destructors.
bool writePng(png_structp png, png_infop info, const Image& image, std::vector<png_bytep>* rows,
              std::vector<unsigned char>* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, appendToBuffer, flushNothing);
    const auto width = static_cast<png_uint_32>(image.getWidth());
    const auto height = static_cast<png_uint_32>(image.getHeight());
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng takes non-const rows but only reads them.
    auto* data = const_cast<unsigned char*>(image.getData().data());
    rows->resize(height);
    // Rows are packed without padding: at a width of 100, row 2 starts at byte 800.
    for (png_uint_32 y = 0; y < height; ++y) (*rows)[y] = data + static_cast<std::size_t>(y) * width * 4;
    png_write_image(png, rows->data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool encodePng(const Image& image, std::vector<unsigned char>* out) {
    if (!out || image.getWidth() <= 0 || image.getHeight() <= 0) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, reportError, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows;
    out->clear();
    const bool ok = writePng(png, info, image, &rows, out);
    png_destroy_write_struct(&png, &info);
    // Drops the partial stream that libpng had already appended before the error.
    if (!ok) out->clear();
    return ok;
}

ImageFileFormat imageFileFormatFor(const std::string& path) {
    const std::string::size_type dot = path.find_last_of('.');
    const std::string::size_type slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory, so "a.b/picture" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return ImageFileFormat::Unknown;
    std::string extension = path.substr(dot + 1);
    // Lowercasing makes "PNG" and "png" equal; the unsigned char parameter matters because tolower
    // is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png") return ImageFileFormat::Png;
    if (extension == "jpg" || extension == "jpeg") return ImageFileFormat::Jpeg;
    return ImageFileFormat::Unknown;
}

bool saveImageFile(const Image& image, const std::string& path) {
    std::vector<unsigned char> encoded;
    bool ok = false;
    switch (imageFileFormatFor(path)) {
        case ImageFileFormat::Png: ok = encodePng(image, &encoded); break;
        case ImageFileFormat::Jpeg: ok = encodeJpeg(image, kJpegQuality, &encoded); break;
        case ImageFileFormat::Unknown:
            platformLog(LOG_WARN, kTag, "no picture format for the name %s", path.c_str());
            return false;
    }
    // The short circuit keeps an empty or partial encoding from replacing the file.
    return ok && writeFileAtomically(path, encoded.data(), encoded.size());
}

}  // namespace engine
