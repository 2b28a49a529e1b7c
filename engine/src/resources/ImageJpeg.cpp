// JPEG through libjpeg: decoding for Image, encoding for saved pictures.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <jerror.h>

#include "engine/Log.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"

namespace engine {

namespace {

const char* kTag = "Image";

// libjpeg reports fatal errors through error_exit, which must not return.
struct JpegError {
    // Must stay the first member: libjpeg only knows the address of the manager, and the handlers
    // cast it back to JpegError.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The library's default handler would end the process. This one logs the message while the libjpeg
// object is still intact, then jumps to the setjmp of the running decodeJpeg or encode.
void exitWithJump(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    platformLog(LOG_WARN, kTag, "JPEG failed: %s", message);
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// The warnings libjpeg raises when the file's data is cut or damaged: it fills
// in the missing pixels and carries on, so the picture would not be the file's.
bool isCorruptDataWarning(int code) {
    switch (code) {
        case JWRN_ARITH_BAD_CODE:
        case JWRN_EXTRANEOUS_DATA:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_JPEG_EOF:
        case JWRN_MUST_RESYNC:
            return true;
        default:
            return false;
    }
}

// Level -1 is a warning; the higher levels are trace messages.
void emitMessage(j_common_ptr info, int level) {
    // Damage warnings are treated as errors and abandon the decode; other warnings and the trace
    // messages are dropped silently.
    if (level < 0 && isCorruptDataWarning(info->err->msg_code)) exitWithJump(info);
}

// jpeg_std_error fills in every handler, so the two replacements must come after it. This has to
// run before the libjpeg object is created, since creation already reports errors through the
// manager.
void prepareErrors(JpegError* error) {
    jpeg_std_error(&error->manager);
    error->manager.error_exit = exitWithJump;
    error->manager.emit_message = emitMessage;
}

// Only plain C data lives across the jump: the buffers belong to the caller.
bool decodeJpeg(jpeg_decompress_struct* info, const unsigned char* data, std::size_t size,
                std::vector<unsigned char>* pixels, int* width, int* height) {
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    // Set before the object is created, so that an error during creation also has a valid place to
    // land.
    if (setjmp(error->jump)) return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    // Reading the header gives the dimensions without decoding pixels, so oversized pictures are
    // turned away before the large allocation.
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    if (info->image_width == 0 || info->image_height == 0 ||
        info->image_width > static_cast<JDIMENSION>(Image::kMaxSide) ||
        info->image_height > static_cast<JDIMENSION>(Image::kMaxSide)) {
        return false;
    }
    // The header read picks a default output format, so this must come after it and before
    // decompression starts. The extended format comes from libjpeg-turbo and writes opaque alpha
    // bytes.
    info->out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(info);
    if (info->output_components != 4) return false;
    const std::size_t stride = static_cast<std::size_t>(info->output_width) * 4;
    pixels->resize(stride * info->output_height);
    while (info->output_scanline < info->output_height) {
        // jpeg_read_scanlines advances output_scanline itself, so the counter both selects the
        // target row and ends the loop.
        JSAMPROW row = pixels->data() + stride * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    *width = static_cast<int>(info->output_width);
    *height = static_cast<int>(info->output_height);
    return true;
}

bool encode(jpeg_compress_struct* info, const Image& image, int quality, std::vector<unsigned char>* rgb,
            unsigned char** buffer, unsigned long* length) {
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    if (setjmp(error->jump)) return false;
    jpeg_create_compress(info);
    // libjpeg allocates the output buffer and passes it back through these pointers; the caller
    // has to free it.
    jpeg_mem_dest(info, buffer, length);
    info->image_width = static_cast<JDIMENSION>(image.getWidth());
    info->image_height = static_cast<JDIMENSION>(image.getHeight());
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, which must therefore be set first, and they
    // include a quality of their own, so the wanted quality is set afterwards.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    const std::vector<unsigned char>& source = image.getData();
    const std::size_t width = static_cast<std::size_t>(image.getWidth());
    // One row buffer is reused for the whole picture. JPEG stores no alpha, so the fourth byte is
    // dropped without blending: pixel 2 moves from bytes 8 to 10 to bytes 6 to 8.
    rgb->resize(width * 3);
    while (info->next_scanline < info->image_height) {
        const unsigned char* in = source.data() + width * 4 * info->next_scanline;
        for (std::size_t x = 0; x < width; ++x) {
            (*rgb)[x * 3] = in[x * 4];
            (*rgb)[x * 3 + 1] = in[x * 4 + 1];
            (*rgb)[x * 3 + 2] = in[x * 4 + 2];
        }
        JSAMPROW row = rgb->data();
        jpeg_write_scanlines(info, &row, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

}  // namespace

bool Image::initWithJpegData(const unsigned char* data, std::size_t size) {
    jpeg_decompress_struct info;
    JpegError error;
    prepareErrors(&error);
    info.err = &error.manager;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    const bool ok = decodeJpeg(&info, data, size, &pixels, &width, &height);
    // Runs after success and failure alike, releasing what libjpeg allocated even when the decode
    // was abandoned by a jump.
    jpeg_destroy_decompress(&info);
    if (!ok) return false;
    // Moves the finished pixels in through the raw path, which checks their size again; the alpha
    // flag is false because JPEG carries no transparency.
    return initWithRawData(std::move(pixels), width, height, false);
}

bool encodeJpeg(const Image& image, int quality, std::vector<unsigned char>* out) {
    if (!out || image.getWidth() <= 0 || image.getHeight() <= 0) return false;
    // Out-of-range qualities are clamped, not refused: 0 becomes 1 and 150 becomes 100.
    if (quality < 1) quality = 1;
    if (quality > 100) quality = 100;
    jpeg_compress_struct info;
    JpegError error;
    prepareErrors(&error);
    info.err = &error.manager;
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    std::vector<unsigned char> row;
    const bool ok = encode(&info, image, quality, &row, &buffer, &length);
    jpeg_destroy_compress(&info);
    // The length is final only once compression has finished, so the bytes are copied on success
    // alone, and a failure leaves the caller's vector unchanged.
    if (ok && buffer) out->assign(buffer, buffer + length);
    // The buffer came from malloc inside libjpeg, so it needs free, not delete; free accepts null
    // if nothing was allocated.
    std::free(buffer);
    return ok;
}

}  // namespace engine
