// A frame of the home scene on the busiest aquarium the model allows (the
// fish and item caps, schools, breeding pairs, moss, drops, lights in a dark
// tank), and the same frame in food mode with food falling from a finger
// held down and lifted again every 1.2 s. Each frame is the director's whole
// frame: the scene's update (schools, pairs, the darkness), the food step,
// every swim leg, timer and action, and the drawing pass. Prints the median
// and worst frame against the 16.7 ms budget, and the objects alive on the
// heap over the first and the last tenth of each run, which must not grow.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "LiveAllocations.h"
#include "BusiestAquarium.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SoundEngine.h"
#include "fish/Fish.h"
#include "item/BaseLight.h"
#include "model/DropItemHolder.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "scene/SelfGameScene.h"
#include "scene/WaterLayer.h"
#include "scene/WindowMode.h"

namespace {

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr double kBudgetMs = 1000.0 / 60.0;
// A touch cycle of food mode: 72 frames down (12 throws), then lifted for one.
constexpr int kTouchCycle = 73;
// Whole cycles, so that both runs end where they began.
constexpr int kFrames = 137 * kTouchCycle;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Live objects rise and fall with the swim legs and pellets in flight, so the
// run is flat when the mean of its last tenth is no higher than that of its
// first tenth, give or take 1%.
struct Run {
    double median;
    double worst;
    double liveFirstTenth;
    double liveLastTenth;
    bool grew() const { return liveLastTenth > liveFirstTenth * 1.01; }
};

double mean(const std::vector<long long>& values, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(values[i]);
    return sum / static_cast<double>(to - from);
}

// `beforeFrame(i)` runs ahead of frame i, inside the timing.
template <typename Step>
Run measure(Step beforeFrame) {
    engine::Director* director = engine::Director::getInstance();
    // One cycle first, so that the run starts in its steady state.
    for (int frame = 0; frame < kTouchCycle; ++frame) {
        beforeFrame(frame);
        director->mainLoop(kFrameSeconds);
    }
    Run run{};
    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    std::vector<long long> live;
    live.reserve(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        // The sound player keeps what it was asked to play, for tests; that is no growth of the game's.
        engine::SoundEngine::getInstance()->clearRecordedRequests();
        const auto start = std::chrono::steady_clock::now();
        beforeFrame(frame);
        director->mainLoop(kFrameSeconds);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        engine::SoundEngine::getInstance()->clearRecordedRequests();
        live.push_back(bench::liveAllocations.load());
    }
    run.liveFirstTenth = mean(live, 0, live.size() / 10);
    run.liveLastTenth = mean(live, live.size() - live.size() / 10, live.size());
    run.median = median(frameMs);
    run.worst = *std::max_element(frameMs.begin(), frameMs.end());
    return run;
}

void print(const char* name, const Run& run) {
    std::printf("%-10s %d frames: median %.4f ms (%.2f%% of the %.1f ms budget), worst %.4f ms (%.2f%%); "
                "live heap objects %.0f in the first tenth, %.0f in the last (%+.2f%%)%s\n",
                name, kFrames, run.median, 100.0 * run.median / kBudgetMs, kBudgetMs, run.worst,
                100.0 * run.worst / kBudgetMs, run.liveFirstTenth, run.liveLastTenth,
                100.0 * (run.liveLastTenth - run.liveFirstTenth) / run.liveFirstTenth, run.grew() ? " GREW" : "");
}

}  // namespace

int main() {
    engine::Director* director = bench::setUpHdStage("home frame", 960.f, 640.f);
    engine::FileUtils::getInstance()->setSearchPaths({"images", "images/en/hd", "images/common", "images/common/hd",
                                                      "images/common/hd/fish", "images/common/hd/item",
                                                      "particles"});
    engine::Random::seed(1);
    // The host bridge has no host here and says so on every call, every frame.
    if (!std::freopen("/dev/null", "w", stderr)) return 1;
    SelfGameScene::loadSpriteFrameCache();

    JsonMap answer = bench::busiestAnswer();
    // A dark tank: the lights among the items cut their beams out of it.
    picojson::object waterBox = answer["waterbox_0"].get<picojson::object>();
    waterBox["w_l_d_l"] = picojson::value(2.0);
    answer["waterbox_0"] = picojson::value(waterBox);
    answer["member_event_bit"] = picojson::value(7.0);  // the tutorial and its helps are done
    answer["total_experience"] = picojson::value(300000.0);
    GameCore* core = GameCore::sharedGameCore();
    core->initSetUp(answer);
    core->getPlayer()->setFishCount(200);
    WaterBox* shown = core->getWaterBoxManager()->getCurrentWaterBox();
    if (!shown) {
        std::fprintf(stderr, "home frame: no aquarium was built\n");
        return 1;
    }
    engine::Scene* scene = SelfGameScene::scene();
    director->runWithScene(scene);
    director->mainLoop(kFrameSeconds);
    auto* home = static_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
    // Hungry fish (not starving ones, which rest), so that food mode has eaters and chasers.
    for (engine::Ref* fish : *shown->getFishes()) static_cast<Fish*>(fish)->setHungryPercent(20);
    const Run plain = measure([](int) {});
    unsigned lights = 0;
    for (engine::Ref* item : *shown->getItems()) lights += dynamic_cast<BaseLight*>(item) != nullptr;
    std::printf("home aquarium: %d fish, %d items (%u lights, darkness %.1f), %d moss spots, %u drops\n",
                shown->getFishHolderCount(), shown->getItemHolderCount(), lights,
                home->getWaterLayer()->getDarknessOpacity(), shown->countMoss(),
                shown->getDropItemHolder()->getItems()->count());

    print("normal", plain);

    home->delegate_clickedFoodButton();
    engine::TouchDispatcher* touches = director->getTouchDispatcher();
    unsigned mostPellets = 0;
    WaterLayer* water = home->getWaterLayer();
    const Run food = measure([&](int frame) {
        const int phase = frame % kTouchCycle;
        // The finger wanders over the water so the food falls everywhere.
        const float x = 100.f + static_cast<float>((frame / kTouchCycle) * 97 % 760);
        if (phase == 0) touches->injectTouchBegan(1, x, 560.f);
        if (phase == kTouchCycle - 1) touches->injectTouchEnded(1, x, 560.f);
        mostPellets = std::max(mostPellets, water->getFoods()->count());
    });
    print("food mode", food);
    std::printf("food mode: %d thrown, at most %u pellets at once; fed to %d%% hunger at the end (fish 0)\n",
                water->getThrownFood(), mostPellets,
                static_cast<Fish*>(shown->getFishes()->objectAtIndex(0))->getHungryPercent());
    const bool grew = plain.grew() || food.grew();
    director->resetForTests();
    GameCore::releaseGameCore();
    return grew ? 1 : 0;
}
