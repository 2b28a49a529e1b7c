#pragma once

#include <string>
#include <vector>

namespace engine {

class Image;

// Pictures written out: PNG keeps the alpha channel, JPEG drops it.
bool encodePng(const Image& image, std::vector<unsigned char>* out);
// Quality 1 to 100.
bool encodeJpeg(const Image& image, int quality, std::vector<unsigned char>* out);

enum class ImageFileFormat { Png, Jpeg, Unknown };
// By the extension, in any case: ".png", ".jpg" or ".jpeg".
ImageFileFormat imageFileFormatFor(const std::string& path);

// Writes the picture at the full path in the format its extension names,
// through a temporary name and a rename, so a failure leaves no file (and an
// older file of that name untouched). False for an unknown extension or any
// failure.
bool saveImageFile(const Image& image, const std::string& path);

}  // namespace engine
