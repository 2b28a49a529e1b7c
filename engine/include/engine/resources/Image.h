#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA, 8 bits a channel, rows from the top.
// PNG and JPEG are read (told apart by their signature). A broken file gives
// a failed load, never a crash; so does a JPEG cut short or with damaged data.
class Image {
public:
    // The file as FileUtils finds it (package name or full path).
    bool initWithImageFile(const std::string& filename);
    bool initWithImageData(const unsigned char* data, std::size_t size);

    // Takes width × height RGBA pixels, rows from the top; false for a size
    // out of range or a buffer of another length.
    bool initWithRawData(std::vector<unsigned char> rgba, int width, int height, bool hasAlpha);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // True when the source had an alpha channel or a transparent colour.
    bool hasAlpha() const { return _hasAlpha; }
    const std::vector<unsigned char>& getData() const { return _pixels; }

    // Largest side accepted; larger headers are taken as broken.
    static constexpr int kMaxSide = 8192;

private:
    bool initWithPngData(const unsigned char* data, std::size_t size);
    bool initWithJpegData(const unsigned char* data, std::size_t size);

    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
    std::vector<unsigned char> _pixels;
};

}  // namespace engine
