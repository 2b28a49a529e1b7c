/*
 * Gives render tests a fresh engine, pictures of what it draws, and helpers to make, load and
 * compare pixels. SetUp resets the engine's shared singletons, then builds a view and a running
 * scene; a test adds nodes to that scene and calls render(), which hands back a Picture. TearDown
 * resets the singletons again so that nothing carries over. Pixel functions given to the writers
 * count rows from the top of the data, while Picture::at counts them from the bottom, as scene
 * positions do.
 */
#include "RenderTestSupport.h"

#include <png.h>
// jpeglib.h needs the standard types first.
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/ShaderCache.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "support/PngPicture.h"
#include "support/TempDirectory.h"

namespace render_test {

engine::Color4B Picture::at(int x, int y) const {
    // Turns y round, since rows are stored top first: in a picture 3 wide and 4 high, at(1, 0)
    // reads row 3, byte (3 * 3 + 1) * 4 = 40. Nothing checks the range, so x and y must lie inside
    // the picture.
    const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + x) * 4;
    return engine::Color4B(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

bool readPng(const std::string& path, Picture* picture) {
    testsupport::PngPicture png;
    // On failure the caller's picture is left as it was.
    if (!testsupport::readPngPicture(path, &png)) return false;
    picture->width = png.width;
    picture->height = png.height;
    picture->rgba = std::move(png.rgba);
    return true;
}

bool readJpeg(const std::string& path, Picture* picture) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    // Set before the decompressor is created, because creating it can already report errors. The
    // standard handlers end the process on a fatal error, so callers get false for a file that
    // cannot be opened rather than for a damaged one.
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    const bool header = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    if (header) {
        // Must come after the header, which sets a default colour space, and before the start,
        // which fixes the output size. Four bytes a pixel match the layout that Picture::at
        // expects.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        picture->width = static_cast<int>(info.output_width);
        picture->height = static_cast<int>(info.output_height);
        picture->rgba.assign(static_cast<std::size_t>(picture->width) * picture->height * 4, 0);
        // jpeg_read_scanlines advances output_scanline itself, so the row address is worked out
        // anew on each pass.
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = picture->rgba.data() + static_cast<std::size_t>(info.output_scanline) * picture->width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return header;
}

Picture pictureOf(const engine::Image& image) {
    Picture picture;
    picture.width = image.getWidth();
    picture.height = image.getHeight();
    picture.rgba = image.getData();
    return picture;
}

namespace {
// Calls pixel row by row from the first row of the data. In a Picture holding these bytes,
// pixel(x, 0) is found at at(x, height - 1).
std::vector<unsigned char> pixelsOf(int width, int height, const PixelAt& pixel) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = pixel(x, y);
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return rgba;
}
}  // namespace

void writePng(const std::string& path, int width, int height, const PixelAt& pixel) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const std::vector<unsigned char> rgba = pixelsOf(width, height, pixel);
    // A row stride of 0 means tightly packed rows. ASSERT needs a function returning void, and a
    // failure leaves only this function: the calling test goes on.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) << path;
}

engine::Texture2D* makeTexture(const std::string& key, int width, int height, const PixelAt& pixel) {
    engine::Image image;
    // The last argument marks the pixels as having alpha, so the texture follows the default alpha
    // pixel format in force at the time.
    if (!image.initWithRawData(pixelsOf(width, height, pixel), width, height, true)) return nullptr;
    return engine::TextureCache::getInstance()->addImage(image, key);
}

engine::Texture2D* solidTexture(const std::string& key, int width, int height, const engine::Color4B& color) {
    return makeTexture(key, width, height, [&](int, int) { return color; });
}

::testing::AssertionResult near(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance) {
    // The bytes widen to int, so differences can be negative. Each channel is judged alone and the
    // limit is included: 250 against 255 passes with a tolerance of 5 and fails with 4.
    const int d[4] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b, actual.a - expected.a};
    for (int v : d) {
        if (v > tolerance || v < -tolerance) {
            return ::testing::AssertionFailure()
                   << "(" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", " << int(actual.a)
                   << ") is not (" << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ", "
                   << int(expected.a) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

namespace {
// Runs both before and after each test. The default pixel format is static and some tests change
// it, so it is put back here, or later sheets would lose bits.
void resetEngine() {
    engine::Director::getInstance()->resetForTests();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::ShaderCache::getInstance()->resetForTests();
    engine::Renderer::resetForTests();
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
}
}  // namespace

void RenderTest::SetUp() {
    resetEngine();
    dir = testsupport::makeTempDirectory("render-test");
    ASSERT_FALSE(dir.empty());
    engine::FileUtils::getInstance()->setWritablePath(dir);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("render tests");
    // The frame is twice the design size on both axes, so the proportions agree and SHOW_ALL
    // leaves no borders.
    view->setFrameSize(static_cast<float>(kWidth) * 2.f, static_cast<float>(kHeight) * 2.f);
    view->setDesignResolutionSize(static_cast<float>(kWidth), static_cast<float>(kHeight),
                                  engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    director->setDepthTest(true);
    director->setProjection(engine::Projection::_2D);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    director->drawScene();
}

void RenderTest::TearDown() {
    resetEngine();
    std::error_code ignored;
    // dir is empty when SetUp failed to make it, as TearDown still runs then. The error code keeps
    // a failed removal from throwing.
    if (!dir.empty()) std::filesystem::remove_all(dir, ignored);
}

Picture RenderTest::render() {
    engine::Image image;
    // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failure the
    // test still receives a picture, of whatever the image holds.
    EXPECT_TRUE(engine::Director::getInstance()->renderPicture(&image));
    return pictureOf(image);
}

}  // namespace render_test
