/*
 * Gives drawing tests a temporary directory, writers for pictures, text files and sheet property
 * lists, and an engine in a known state around each case. writeSheet builds its XML in memory and
 * passes it to writeText. The writers check with ASSERT macros, which return from the writer
 * alone: the case is marked failed, yet its code runs on after the call. SetUp and TearDown share
 * resetEngine, so a case does not depend on what the one before it left behind.
 */
#include "DrawTestSupport.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/ShaderCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace draw_test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "draw-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer with a closing null.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) std::abort();
    _path = buffer.data();
}

TempDir::~TempDir() {
    // The error_code overload reports failure without throwing a filesystem error; an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void writePng(const std::string& path, int width, int height) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Four bytes per pixel, all 0xff, make one opaque white row, which is written again for each
    // line of the picture.
    std::vector<png_byte> row(static_cast<size_t>(width) * 4, 0xff);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

void writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << path;
}

namespace {
// Formats a pair as the sheet's text form: 80 and 40 give "{80,40}". A frame nests two of them, as
// in "{{0,0},{80,40}}".
std::string braces(float a, float b) {
    std::ostringstream out;
    out << "{" << a << "," << b << "}";
    return out.str();
}
}  // namespace

void writeSheet(const std::string& path, const std::string& picture, const std::vector<SheetFrame>& frames) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (const SheetFrame& f : frames) {
        out << "<key>" << f.name << "</key><dict>"
            << "<key>frame</key><string>{" << braces(f.rect.origin.x, f.rect.origin.y) << ","
            << braces(f.rect.size.width, f.rect.size.height) << "}</string>"
            << "<key>offset</key><string>" << braces(f.offset.x, f.offset.y) << "</string>"
            << "<key>rotated</key><false/>"
            << "<key>sourceSize</key><string>" << braces(f.sourceSize.width, f.sourceSize.height)
            << "</string></dict>\n";
    }
    out << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
        << "<key>textureFileName</key><string>" << picture << "</string></dict></dict></plist>\n";
    writeText(path, out.str());
}

namespace {
void resetEngine() {
    // The director is reset while both caches still exist; only then are they destroyed.
    engine::Director::getInstance()->resetForTests();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::ShaderCache::getInstance()->resetForTests();
}
}  // namespace

void DrawTest::SetUp() {
    resetEngine();
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("draw tests");
    view->setFrameSize(960.f, 640.f);
    // Frame and design size are equal, so SHOW_ALL scales by 1 and a touch at (440, 320) means the
    // same point in the scene.
    view->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    scene = engine::Scene::create();
    director->runWithScene(scene);
    director->drawScene();  // the scene takes over and enters
}

void DrawTest::TearDown() { resetEngine(); }

void DrawTest::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
}

}  // namespace draw_test
