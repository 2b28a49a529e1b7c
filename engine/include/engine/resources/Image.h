#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA, 8 bits a channel, rows from the top.
// Only PNG is read. A broken file gives a failed load, never a crash.
class Image {
public:
    // The file as FileUtils finds it (package name or full path).
    bool initWithImageFile(const std::string& filename);
    bool initWithImageData(const unsigned char* data, std::size_t size);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // True when the source had an alpha channel or a transparent colour.
    bool hasAlpha() const { return _hasAlpha; }
    const std::vector<unsigned char>& getData() const { return _pixels; }

    // Largest side accepted; larger headers are taken as broken.
    static constexpr int kMaxSide = 8192;

private:
    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
    std::vector<unsigned char> _pixels;
};

}  // namespace engine
