// One frame of the busiest aquarium: 150 fish of mixed species, three schools
// of each kind (normal and gold; single file and cluster among them) and two
// breeding pairs chasing, 100 items, moss and dropped stars and diamonds.
// Each frame steps the schools and the pairs (the model) and runs the
// engine's frame (every swim leg, timer and action). Prints the median and
// worst frame against the 16.7 ms budget, and the objects alive on the heap
// at the start and the end, which must not grow.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "fish/Fish.h"
#include "item/Item.h"
#include "model/DropItemHolder.h"
#include "model/FormationManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/JsonMap.h"

namespace {

std::atomic<long long> liveAllocations{0};

}  // namespace

// Every heap object of the program, the library's included, is counted.
void* operator new(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    ++liveAllocations;
    return memory;
}
void operator delete(void* memory) noexcept {
    if (!memory) return;
    --liveAllocations;
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace {

constexpr int kFrames = 10000;
constexpr float kFrameSeconds = 1.f / 60.f;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int64_t kNow = 1700000000;
constexpr int kWaterBoxId = 1;

picojson::value number(double value) {
    return picojson::value(value);
}

struct Group {
    int species;
    int kind;
    int count;
    bool fullGrown;  // only the pairs' fish are, so that no other pair forms
};

// Schools: species 35 swims in file, the others in clusters; then the two pairs.
const Group kGroups[] = {
    {35, 0, 8, false}, {1, 0, 15, false}, {2, 0, 12, false}, {35, 1, 6, false},
    {1, 1, 10, false}, {4, 1, 8, false},  {10, 0, 2, true},  {11, 1, 2, true},
};
constexpr int kFish = 150;
constexpr int kItems = 100;

picojson::object fishRecord(int id, int species, int kind, bool fullGrown) {
    picojson::object fish;
    fish["c_w_b_i"] = number(kWaterBoxId);
    fish["fish_id"] = number(id);
    fish["fish_no"] = number(species);
    fish["kind_type"] = number(kind);
    fish["fish_rank"] = number(id % 3);
    fish["fish_buy_timestamp"] = number(fullGrown ? kNow - 86400 : kNow);
    fish["fish_hungry_percent_update_timestamp"] = number(kNow);
    fish["fish_hungry_percent"] = number(100);
    fish["fish_full_grown"] = number(fullGrown ? 1 : 0);
    fish["fish_full_grown_timestamp"] = number(fullGrown ? kNow - 60 : kNow + 86400);
    fish["fish_shortest_born_timestamp"] = number(kNow);
    fish["fish_born_step"] = number(0);
    fish["fish_lock"] = number(0);
    fish["fish_scale_type"] = number(0);
    return fish;
}

JsonMap busiestAnswer() {
    JsonMap answer;
    answer["timestamp"] = number(kNow);
    picojson::object waterBox;
    waterBox["w_i"] = number(kWaterBoxId);
    waterBox["m_c"] = number(40);
    waterBox["d_e_c"] = number(420);
    waterBox["d_d_c"] = number(6);
    answer["waterbox_0"] = picojson::value(waterBox);
    int index = 0;
    for (const Group& group : kGroups) {
        for (int i = 0; i < group.count; ++i, ++index) {
            answer["fish_" + std::to_string(index)] =
                picojson::value(fishRecord(index + 1, group.species, group.kind, group.fullGrown));
        }
    }
    // The rest: two of a species at most, too few to school.
    for (int other = 0; index < kFish; ++index, ++other) {
        answer["fish_" + std::to_string(index)] = picojson::value(fishRecord(index + 1, 100 + other / 2, 0, false));
    }
    for (int i = 0; i < kItems; ++i) {
        picojson::object item;
        item["c_w_b_i"] = number(kWaterBoxId);
        item["item_id"] = number(i + 1);
        item["item_no"] = number(i * 3 % 316 + 1);
        item["item_x"] = number(i * 9 % 900 - 450);
        item["item_y"] = number(100 + i % 5 * 20);
        answer["item_" + std::to_string(i)] = picojson::value(item);
    }
    return answer;
}

// The moss and drop frames come with the aquarium screen's sheets: any picture serves to measure.
void addAquariumFrames() {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("sheet_fish_neontetra.png");
    if (!texture) return;
    for (const char* name : {"stain_a.png", "stain_b.png", "stain_c.png", "stain_gold.png", "star_item.png",
                             "star_item_m.png", "star_item_l.png", "diamond_item.png"}) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 30, 30)), name);
    }
}

void show(engine::Node* layer, engine::Node* node) {
    if (node && !node->getParent()) layer->addChild(node);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackagePath(REPO_SOURCE_DIR "/Resources");
    files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/fish",
                           "images/common/hd/item"});
    engine::GLView* view = engine::GLView::create("aquarium frame");
    view->setFrameSize(960.f, 640.f);
    view->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    WindowUtility::calculateDisplayScale(960.f, 640.f);
    engine::Random::seed(1);
    addAquariumFrames();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->drawScene();

    GameCore* core = GameCore::sharedGameCore();
    const JsonMap answer = busiestAnswer();
    core->initSetUp(answer);
    core->getPlayer()->setFishCount(200);
    WaterBox* waterBox = core->getWaterBoxManager()->getCurrentWaterBox();
    if (!waterBox) {
        std::fprintf(stderr, "aquarium frame: no aquarium was built\n");
        return 1;
    }
    for (engine::Ref* fish : *waterBox->getFishes()) {
        auto* one = static_cast<Fish*>(fish);
        show(scene, one->getSprite());
        one->setRandomPosition();
        one->move();
    }
    for (engine::Ref* item : *waterBox->getItems()) show(scene, static_cast<Item*>(item)->getSprite());
    for (engine::Ref* moss : *waterBox->getMosses()) show(scene, static_cast<engine::Node*>(moss));
    for (engine::Ref* drop : *waterBox->getDropItemHolder()->getItems()) show(scene, static_cast<engine::Node*>(drop));
    waterBox->formationCheck();
    waterBox->checkPairFish();
    waterBox->checkPairFish();
    FormationManager* schools = waterBox->getFormationManager();
    director->mainLoop(kFrameSeconds);

    const long long liveAtStart = liveAllocations.load();
    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        schools->step(kFrameSeconds);
        waterBox->chase();
        director->mainLoop(kFrameSeconds);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const long long liveAtEnd = liveAllocations.load();

    unsigned schooled = 0;
    for (engine::Ref* school : *schools->getFormations()) {
        schooled += static_cast<Formation*>(school)->getFishs()->count();
    }
    const double middle = median(frameMs);
    const double worst = *std::max_element(frameMs.begin(), frameMs.end());
    std::printf("busiest aquarium: %d fish (%u in %u schools), %u breeding pairs, %d items, %d moss spots, %u drops\n",
                waterBox->getFishHolderCount(), schooled, schools->getFormations()->count(),
                waterBox->getPairBoxes()->count(), waterBox->getItemHolderCount(), waterBox->countMoss(),
                waterBox->getDropItemHolder()->getItems()->count());
    std::printf("%d frames: median %.4f ms (%.2f%% of the %.1f ms budget), worst %.4f ms (%.2f%%)\n", kFrames, middle,
                100.0 * middle / kBudgetMs, kBudgetMs, worst, 100.0 * worst / kBudgetMs);
    std::printf("live heap objects: %lld at the start, %lld at the end (%+lld)\n", liveAtStart, liveAtEnd,
                liveAtEnd - liveAtStart);
    GameCore::releaseGameCore();
    return liveAtEnd > liveAtStart ? 1 : 0;
}
