// The home scene's two pictures of the busiest aquarium: the camera's
// window-sized picture (copies of every visible sprite in depth order drawn
// into a render texture) and the half-size thumbnail written as a PNG file.
// Prints the median and worst of each against the 16.7 ms frame budget.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "BusiestAquarium.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/draw/RenderTexture.h"
#include "engine/resources/FileUtils.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/SelfGameScene.h"

namespace {

constexpr int kRuns = 200;
constexpr double kBudgetMs = 1000.0 / 60.0;

// Returns the samples sorted ascending, so that report can take the median from the middle and the
// worst from the back.
template <typename Work>
std::vector<double> timed(Work work) {
    std::vector<double> ms;
    ms.reserve(kRuns);
    for (int run = 0; run < kRuns; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Runs after the clock has been read: emptying the pool stays out of the sample, and
        // autoreleased objects of one run don't pile up over the next.
        engine::AutoreleasePool::getInstance()->clear();
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void report(const char* what, const std::vector<double>& ms) {
    // With 200 samples this is index 100, the upper of the two middle values. The vector must not
    // be empty.
    const double middle = ms[ms.size() / 2];
    std::printf("%s: median %.3f ms (%.1f%% of the %.1f ms budget), worst %.3f ms (%.1f%%)\n", what, middle,
                100.0 * middle / kBudgetMs, kBudgetMs, ms.back(), 100.0 * ms.back() / kBudgetMs);
}

}  // namespace

int main() {
    engine::Director* director = bench::setUpHdStage("aquarium pictures", 960.f, 640.f);
    const std::filesystem::path writable = std::filesystem::temp_directory_path() / "coralune-bench-pictures";
    std::filesystem::create_directories(writable);
    engine::FileUtils::getInstance()->setWritablePath(writable.string() + "/");
    // A fixed seed keeps the random draws the same from one start of the bench to the next, so
    // figures can be compared.
    engine::Random::seed(1);
    SelfGameScene::loadSpriteFrameCache();
    GameCore* core = GameCore::sharedGameCore();
    core->initSetUp(bench::busiestAnswer());
    engine::Scene* scene = SelfGameScene::scene();
    if (!scene) {
        std::fprintf(stderr, "aquarium pictures: no home scene\n");
        return 1;
    }
    director->runWithScene(scene);
    for (int i = 0; i < 5; ++i) director->mainLoop(1.f / 60.f);
    // The cast is unchecked: it relies on the home layer being the first child of the scene that
    // SelfGameScene::scene() builds.
    auto* home = static_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
    WaterBox* waterBox = core->getWaterBoxManager()->getCurrentWaterBox();
    if (!home || !waterBox) {
        std::fprintf(stderr, "aquarium pictures: no aquarium was built\n");
        return 1;
    }
    std::printf("busiest aquarium: %d fish, %d items, %d moss spots\n", waterBox->getFishHolderCount(),
                waterBox->getItemHolderCount(), waterBox->countMoss());
    report("camera picture (960 x 640)", timed([home] { home->delegate_generateScreenShot(); }));
    const std::string name = waterBox->getCapFileName();
    // Capturing name by reference holds because timed finishes every run before it returns. Each
    // run passes the same name.
    report("thumbnail (480 x 320, PNG file)", timed([home, &name] { home->_capWaterBox(name); }));
    // With an error code, remove_all reports a failed clean-up here instead of throwing, so
    // leftover files don't change the exit status.
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
    GameCore::releaseGameCore();
    return 0;
}
