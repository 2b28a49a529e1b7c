// The CPU renderer on a busy screen at 1024 × 640: a full-screen background, 200 sprites in four batch nodes at
// mixed depths with the alpha test, 30 font labels, and a full-screen render texture (darkness with a cut-out
// beam) drawn over it all. Prints the time of one picture against a 60 Hz frame budget and the blended pixels
// per second, on one core.
// Usage: bench_render [PICTURE]
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <random>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/LabelTTF.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

using namespace engine;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 640;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// This thread's processor time: unlike the wall clock, it leaves out the time a busy machine gives to others.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Both parts are brought to milliseconds: 2 s and 500,000,000 ns give 2000 + 500 = 2500.
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Builds a texture by asking pixel for each colour, row by row, and registers it in the texture
// cache under key, so each picture needs a key of its own.
Texture2D* texture(const std::string& key, int width, int height, Color4B (*pixel)(int, int)) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color4B c = pixel(x, y);
            // Four bytes a pixel with no padding between rows: in a sheet 256 wide, pixel (3, 2)
            // starts at byte (2 * 256 + 3) * 4 = 2060.
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    Image image;
    image.initWithRawData(std::move(rgba), width, height, true);
    return TextureCache::getInstance()->addImage(image, key);
}

Color4B water(int x, int y) {
    // The casts lose nothing at this screen size: red runs from 20 to 83 and green from 80 to 159.
    return Color4B(static_cast<std::uint8_t>(20 + x / 16), static_cast<std::uint8_t>(80 + y / 8), 200, 255);
}

// Four 64 × 64 fish a row of a 256 × 64 sheet: round, transparent outside.
Color4B fish(int x, int y) {
    // Coordinates relative to the centre of the pixel's own cell: x = 100 lies in the second cell,
    // at cx = 36 - 32 = 4. The radius of 30 leaves a clear rim inside each 64-pixel cell, so
    // neighbours don't touch.
    const int cx = x % 64 - 32, cy = y - 32;
    if (cx * cx + cy * cy > 30 * 30) return Color4B(0, 0, 0, 0);
    // Red tells the four cells apart (200, 215, 230, 245), and green shades from 70 to 130 across
    // the circle; both stay within a byte.
    return Color4B(static_cast<std::uint8_t>(200 + (x / 64) * 15), static_cast<std::uint8_t>(100 + cy), 60, 255);
}

Color4B white(int, int) { return Color4B(255, 255, 255, 255); }

Scene* buildScreen() {
    Scene* scene = Scene::create();
    Sprite* background = Sprite::createWithTexture(texture("background", kWidth, kHeight, water));
    background->setPosition(kWidth / 2.f, kHeight / 2.f);
    // Behind every fish, whose depths start at -100.
    background->setVertexZ(-110.25f);
    scene->addChild(background);

    Texture2D* sheet = texture("fish sheet", 256, 64, fish);
    GLProgram* alphaTest = ShaderCache::getInstance()->programForKey(kShaderPositionTextureColorAlphaTest);
    alphaTest->setUniformLocationWith1f(kUniformAlphaTestValue, 0.f);
    // The fixed seed repeats the same layout on each run of a build. All sprites draw from this
    // one sequence, so an added or removed draw changes every sprite after it, and with it the
    // amount of blending measured.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int b = 0; b < 4; ++b) {
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet);
        batch->setShaderProgram(alphaTest);
        scene->addChild(batch);
        for (int i = 0; i < 50; ++i) {
            // Each batch shows one cell of the sheet: batch 2 takes x from 128 to 192.
            Sprite* s = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(64.f * b, 0, 64, 64)));
            s->setPosition(unit(random) * kWidth, unit(random) * kHeight);
            // Depths fall between -100 and -10 without regard to the order of adding, so sprites
            // of different batches interleave in depth.
            s->setVertexZ(-100.f + unit(random) * 90.f);
            s->setScale(0.75f + unit(random) * 0.75f);
            // About three sprites in ten are tilted, by up to 20 degrees either way. Only those
            // take a second draw from the sequence.
            s->setRotation(unit(random) < 0.3f ? unit(random) * 40.f - 20.f : 0.f);
            s->setFlipX(unit(random) < 0.5f);
            batch->addChild(s);
        }
    }

    for (int i = 0; i < 30; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "Level %d  %d coins", i + 1, (i + 1) * 1375);
        LabelTTF* label = LabelTTF::create(text, "sans-serif", 20.f);
        // Three columns at x = 120, 460 and 800, ten rows from y = 30 to 570: label 7 is at column
        // 1, row 2, so (460, 150).
        label->setPosition(120.f + static_cast<float>(i % 3) * 340.f, 30.f + static_cast<float>(i / 3) * 60.f);
        scene->addChild(label, 2);
    }

    RenderTexture* darkness = RenderTexture::create(kWidth, kHeight);
    Sprite* beam = Sprite::createWithTexture(texture("beam", 120, kHeight, white));
    beam->setPosition(kWidth / 3.f, kHeight / 2.f);
    // The source colour is dropped and what is already there is scaled by one minus the beam's
    // alpha. The beam is opaque, so the darkness under it goes from 0.4 to 0.4 * (1 - 1) = 0,
    // which cuts a clear strip.
    beam->setBlendFunc(BlendFunc{GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    darkness->beginWithClear(0.f, 0.f, 0.f, 0.4f);
    // The beam is never added to the scene: visiting it by hand between begin and end is what puts
    // it into the render texture instead of on the screen.
    beam->visit();
    darkness->end();
    darkness->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(darkness, 1);
    return scene;
}

}  // namespace

// With a path, the last picture is saved there too (PNG or JPEG by the extension), to look at.
int main(int argc, char** argv) {
    Director* director = Director::getInstance();
    GLView* view = GLView::create("bench");
    view->setFrameSize(kWidth, kHeight);
    view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    // The sprites' random depths count only with the depth test on; without it, drawing order
    // alone would decide what covers what.
    director->setDepthTest(true);
    director->setProjection(Projection::_2D);
    director->runWithScene(buildScreen());
    director->drawScene();

    Image picture;
    // Keeps the cost of a first picture out of the samples. It also comes before the pixel counter
    // is read, so its pixels aren't counted either.
    director->renderPicture(&picture);  // warm-up
    constexpr int kRounds = 40;
    std::vector<double> times, cpuTimes;
    const std::int64_t pixelsBefore = Renderer::getBlendedPixelCount();
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // The processor clock is read inside the wall-clock span, so the wall time also holds
        // these two short readings. It covers the calling thread alone; work done on another
        // thread would show only in the wall time.
        const double cpuStart = threadCpuMs();
        director->renderPicture(&picture);
        cpuTimes.push_back(threadCpuMs() - cpuStart);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(cpuTimes.begin(), cpuTimes.end());
    // The counter is a running total, so the difference is shared out over the 40 rounds.
    const std::int64_t pixels = (Renderer::getBlendedPixelCount() - pixelsBefore) / kRounds;
    std::sort(times.begin(), times.end());
    // Index 20 of 40, the upper of the two middle values; the sort also puts the best time at the
    // front.
    const double median = times[times.size() / 2];
    double total = 0;
    for (double t : times) total += t;
    std::printf("busy screen %dx%d: %d pictures, median %.2f ms, best %.2f ms, mean %.2f ms\n", kWidth, kHeight,
                kRounds, median, times.front(), total / kRounds);
    const double cpuMedian = cpuTimes[cpuTimes.size() / 2];
    std::printf("processor time of one picture: median %.2f ms, best %.2f ms\n", cpuMedian, cpuTimes.front());
    std::printf("frame budget %.1f ms: a picture takes %.2f of it (wall clock), %.2f (processor time)\n",
                kFrameBudgetMs, median / kFrameBudgetMs, cpuMedian / kFrameBudgetMs);
    // Pixels per millisecond divided by 1000 are millions per second: 2,000,000 pixels in 4 ms
    // make 500,000 a millisecond, or 500 million a second.
    std::printf("blended pixels: %" PRId64 " a picture (%.2f screens), %.1f million a second of processor time\n", pixels,
                static_cast<double>(pixels) / (kWidth * kHeight), static_cast<double>(pixels) / cpuMedian / 1000.0);
    // The picture is reused by every round, so it now holds the last one. Without an argument
    // nothing is written; a failed save makes the exit status 1, after the figures have been
    // printed.
    if (argc > 1 && !saveImageFile(picture, argv[1])) {
        std::fprintf(stderr, "the picture could not be saved at %s\n", argv[1]);
        return 1;
    }
    return 0;
}
