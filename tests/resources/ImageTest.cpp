/*
 * Feeds PNG and JPEG data, good and damaged, to the image loader and checks that it gives either
 * exact size and pixels or nothing at all. The pictures are made in memory by encoders, so the
 * expected pixels can be calculated, and the damaged ones are derived from a valid picture by a
 * small function in each case. Broken data goes in three ways: from memory, from a package file
 * and through the texture cache. A failed load must leave the image empty.
 */
#include <png.h>
#include <zlib.h>

#include <cstdlib>

#include "ResourceTestSupport.h"
#include "TestPng.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"

namespace {

using engine::Image;
using restest::PngLayout;
using restest::ResourceTest;

// A PNG encoding to try and whether the decoded picture must report alpha.
struct LayoutCase {
    const char* label;
    PngLayout layout;
    bool hasAlpha;
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

// The RGBA the decoder must give for a test pixel in that layout.
std::uint32_t expectedPixel(int colorType, int x, int y) {
    // The test pixel is packed with red in the top byte and alpha in the lowest.
    std::uint32_t p = restest::testPixel(x, y);
    std::uint32_t r = p >> 24, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff, a = p & 0xff;
    // Layouts without colour use the red value as grey, and those without alpha must come out
    // opaque. The palette pairs each grey with the opposite alpha: red 0x10 gives 0x101010ef.
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY: return (r << 24) | (r << 16) | (r << 8) | 0xff;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return (r << 24) | (r << 16) | (r << 8) | a;
        case PNG_COLOR_TYPE_RGB: return (r << 24) | (g << 16) | (b << 8) | 0xff;
        case PNG_COLOR_TYPE_PALETTE: return (r << 24) | (r << 16) | (r << 8) | (255 - r);
        default: return p;
    }
}

class ImageLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ImageLayouts, DecodeToRealSizeAndRgbaPixels) {
    const LayoutCase& c = GetParam();
    std::string png = restest::encodeTestPng(c.layout);
    ASSERT_FALSE(png.empty());
    Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(png.data()), png.size()));
    EXPECT_EQ(image.getWidth(), c.layout.width);
    EXPECT_EQ(image.getHeight(), c.layout.height);
    EXPECT_EQ(image.hasAlpha(), c.hasAlpha);
    // Four bytes per pixel with no padding between rows. It is an ASSERT because the loops below
    // index by this size.
    ASSERT_EQ(image.getData().size(), static_cast<std::size_t>(c.layout.width) * c.layout.height * 4);
    for (int y = 0; y < c.layout.height; ++y) {
        for (int x = 0; x < c.layout.width; ++x) {
            // In a picture 7 wide, the pixel at x 2, y 1 starts at byte (7 + 2) * 4 = 36.
            const unsigned char* px = &image.getData()[(static_cast<std::size_t>(y) * c.layout.width + x) * 4];
            // The first byte is widened before the shift, since as an int a value of 128 or more
            // would be moved into the sign bit.
            std::uint32_t got = (std::uint32_t(px[0]) << 24) | (px[1] << 16) | (px[2] << 8) | px[3];
            ASSERT_EQ(got, expectedPixel(c.layout.colorType, x, y)) << "at " << x << "," << y;
        }
    }
}

// Whatever the file holds, the result is 8-bit RGBA: grey is spread over three channels, palette
// entries are looked up, 16-bit samples are reduced and interlaced passes are put back in row
// order.
INSTANTIATE_TEST_SUITE_P(
    Image, ImageLayouts,
    ::testing::Values(LayoutCase{"Rgba", {7, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8, false}, true},
                      LayoutCase{"Rgb", {3, 9, PNG_COLOR_TYPE_RGB, 8, false}, false},
                      LayoutCase{"Gray", {4, 4, PNG_COLOR_TYPE_GRAY, 8, false}, false},
                      LayoutCase{"GrayAlpha", {5, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false}, true},
                      LayoutCase{"PaletteWithTransparency", {6, 3, PNG_COLOR_TYPE_PALETTE, 8, false}, true},
                      LayoutCase{"Rgba16Bit", {4, 3, PNG_COLOR_TYPE_RGB_ALPHA, 16, false}, true},
                      LayoutCase{"Interlaced", {17, 11, PNG_COLOR_TYPE_RGB_ALPHA, 8, true}, true}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.label); });

// A valid picture whose header claims another width, with a correct checksum.
std::string withHeaderWidth(std::string png, std::uint32_t width) {
    // Signature (8), chunk length (4), "IHDR" (4), then the width.
    const std::size_t widthAt = 16;
    // PNG numbers are big-endian: 4000 is written as 00 00 0f a0.
    for (int i = 0; i < 4; ++i) png[widthAt + i] = static_cast<char>((width >> (24 - 8 * i)) & 0xff);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right after them at 29. With a wrong checksum the decoder would stop there and the
    // false width would never be tried.
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xff);
    return png;
}

// A named way to spoil a valid file. The function is a plain pointer, so the lambdas in the case
// lists cannot capture anything.
struct CorruptCase {
    const char* label;
    std::string (*make)(const std::string& valid);
};

// Test names carry the label already; print it instead of raw bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.label; }

class CorruptPng : public ResourceTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPng, FailsCleanly) {
    const std::string valid = restest::encodeTestPng(PngLayout{16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 8, false});
    const std::string broken = GetParam().make(valid);
    // Guards the test itself: a case that changed nothing would be testing a good file.
    ASSERT_NE(broken, valid);

    Image image;
    EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(broken.data()), broken.size()));
    // A failed load must not leave a size behind that has no pixels to go with it.
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_EQ(image.getHeight(), 0);
    EXPECT_TRUE(image.getData().empty());

    // Through the file path and the texture cache as well.
    packageFile("broken.png", broken);
    EXPECT_FALSE(image.initWithImageFile("broken.png"));
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("broken.png"), nullptr);
    // The cache must not keep an entry for a picture that failed.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Image, CorruptPng,
    ::testing::Values(
        CorruptCase{"Empty", [](const std::string&) { return std::string(); }},
        CorruptCase{"NotPng", [](const std::string&) { return std::string("GIF89a not a png at all"); }},
        CorruptCase{"SignatureOnly", [](const std::string& v) { return v.substr(0, 8); }},
        CorruptCase{"CutInHeader", [](const std::string& v) { return v.substr(0, 20); }},
        CorruptCase{"CutInPixels", [](const std::string& v) { return v.substr(0, v.size() / 2); }},
        CorruptCase{"DamagedPixelData",
                    [](const std::string& v) {
                        std::string d = v;
                        // The signature and header chunk take 8 + 25 = 33 bytes, so starting at 45
                        // leaves the header readable, and stopping 20 short spares the closing
                        // chunk. XOR with a value other than zero changes every byte it touches.
                        for (std::size_t i = 45; i < d.size() - 20; i += 3) d[i] = static_cast<char>(d[i] ^ 0x5a);
                        return d;
                    }},
        CorruptCase{"ZeroWidth", [](const std::string& v) { return withHeaderWidth(v, 0); }},
        CorruptCase{"HugeWidth", [](const std::string& v) { return withHeaderWidth(v, 1u << 30); }},
        CorruptCase{"WiderThanData", [](const std::string& v) { return withHeaderWidth(v, 4000); }}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.label); });

// 48 × 32 opaque pixels: smooth ramps with a ripple, so every block holds detail.
std::vector<unsigned char> jpegSource() {
    std::vector<unsigned char> rgba(48 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * 48 + x) * 4];
            const int ripple = ((x + y) % 4) * 30;
            // The ripple is at most 90, so the largest values are 47 * 3 + 90 = 231 for red and 31
            // * 5 + 90 = 245 for green. Nothing wraps in the casts.
            p[0] = static_cast<unsigned char>(x * 3 + ripple);
            p[1] = static_cast<unsigned char>(y * 5 + ripple);
            p[2] = static_cast<unsigned char>(100 + ripple);
            p[3] = 255;
        }
    }
    return rgba;
}

// The source above as libjpeg writes it.
std::string validJpeg() {
    Image picture;
    std::vector<unsigned char> jpeg;
    // Failure is reported as an empty string, which the callers assert against before they use the
    // data.
    if (!picture.initWithRawData(jpegSource(), 48, 32, false) || !engine::encodeJpeg(picture, 90, &jpeg)) {
        return std::string();
    }
    return std::string(jpeg.begin(), jpeg.end());
}

// Where the entropy-coded data of the first scan begins: after the start-of-scan segment.
std::size_t scanDataStart(const std::string& jpeg) {
    const std::size_t marker = jpeg.find("\xFF\xDA");
    // Without a complete marker and length the end of the data is returned, which means that there
    // is no scan data.
    if (marker == std::string::npos || marker + 4 > jpeg.size()) return jpeg.size();
    // The length is big-endian and counts its own two bytes but not the marker. With the marker at
    // 600 and a length of 12, the data begins at 600 + 2 + 12 = 614.
    const std::size_t length = (static_cast<unsigned char>(jpeg[marker + 2]) << 8) | static_cast<unsigned char>(jpeg[marker + 3]);
    return marker + 2 + length;
}

// Uses the same case type as the PNG tests, but each function here gets a valid JPEG.
class DamagedJpeg : public ResourceTest, public ::testing::WithParamInterface<CorruptCase> {};

// libjpeg decodes these with filler pixels and a warning; the load fails as for any broken file.
TEST_P(DamagedJpeg, FailsCleanly) {
    const std::string valid = validJpeg();
    ASSERT_FALSE(valid.empty());
    const std::string broken = GetParam().make(valid);
    ASSERT_NE(broken, valid);

    Image image;
    // Partly decoded pixels are not accepted: the result must be false and the image empty, even
    // though the headers and the first blocks are intact.
    EXPECT_FALSE(image.initWithImageData(reinterpret_cast<const unsigned char*>(broken.data()), broken.size()));
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_TRUE(image.getData().empty());
    packageFile("broken.jpg", broken);
    EXPECT_FALSE(image.initWithImageFile("broken.jpg"));
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("broken.jpg"), nullptr);
}

// The first case cuts halfway through the scan: with data from 614 to 1614 it keeps 1114 bytes.
// The second loses just the last 40, end marker included, so nearly the whole picture can be
// decoded before the gap shows.
INSTANTIATE_TEST_SUITE_P(
    Image, DamagedJpeg,
    ::testing::Values(
        CorruptCase{"CutInScanData",
                    [](const std::string& v) { return v.substr(0, (scanDataStart(v) + v.size()) / 2); }},
        CorruptCase{"CutBeforeTheLastBlocks", [](const std::string& v) { return v.substr(0, v.size() - 40); }},
        CorruptCase{"CorruptEntropyData",
                    [](const std::string& v) {
                        // Bytes of a fixed sequence, none 0xFF, so no marker is made.
                        std::string d = v;
                        std::uint32_t state = 12345;
                        const std::size_t start = scanDataStart(v);
                        // The first third of the scan stays good and the last two bytes, the end
                        // marker, are kept, so the file looks complete and only its coded data is
                        // wrong.
                        for (std::size_t i = start + (d.size() - start) / 3; i < d.size() - 2; ++i) {
                            state = state * 1103515245u + 12345u;
                            d[i] = static_cast<char>((state >> 16) % 255);
                        }
                        return d;
                    }}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.label); });

TEST_F(ResourceTest, GoodJpegLoadsWithItsPixels) {
    const std::string jpeg = validJpeg();
    ASSERT_FALSE(jpeg.empty());
    Image image;
    ASSERT_TRUE(image.initWithImageData(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size()));
    EXPECT_EQ(image.getWidth(), 48);
    EXPECT_EQ(image.getHeight(), 32);
    EXPECT_FALSE(image.hasAlpha());
    const std::vector<unsigned char> source = jpegSource();
    ASSERT_EQ(image.getData().size(), source.size());
    long error = 0;
    // The bytes are promoted to int before the subtraction, so a negative difference is handled
    // properly by abs.
    for (std::size_t i = 0; i < source.size(); ++i) error += std::abs(image.getData()[i] - source[i]);
    // This is the mean error per byte. For 48 * 32 * 4 = 6144 bytes the sum has to stay below
    // 36864.
    EXPECT_LT(error / static_cast<long>(source.size()), 6);  // JPEG loses a little, evenly
    packageFile("good.jpg", jpeg);
    EXPECT_NE(engine::TextureCache::getInstance()->addImage("good.jpg"), nullptr);
}

TEST_F(ResourceTest, MissingImageFileFails) {
    Image image;
    EXPECT_FALSE(image.initWithImageFile("absent.png"));
    // A null pointer is refused even when the length claims that there is data.
    EXPECT_FALSE(image.initWithImageData(nullptr, 100));
}

}  // namespace
