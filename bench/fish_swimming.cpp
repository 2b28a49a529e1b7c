// The cost of a frame of swimming fish: tanks of a few and of many fish swim
// their chained legs while food mode places every hunger gauge each frame.
// The figure to read is the time per fish and frame, which should not grow
// with the number of fish.
#include <chrono>
#include <cstdio>
#include <vector>

#include "Util/WindowUtility.h"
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
#include "fish/FishFactory.h"
#include "model/GameCore.h"

namespace {

// The food-mode gauge's frames come with the aquarium screen's sheets: any
// picture serves to measure.
void addGaugeFrames() {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("sheet_fish_neontetra.png");
    if (!texture) return;
    for (const char* name : {"gauge_food_bg.png", "gauge_food_bar.png", "gauge_food_line.png"}) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 40, 8)), name);
    }
}

constexpr int kFrames = 3000;
constexpr float kFrameSeconds = 1.f / 60.f;

// Nanoseconds per fish and frame for a tank of `count` fish.
double run(int count) {
    engine::Director* director = engine::Director::getInstance();
    director->resetForTests();
    addGaugeFrames();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->drawScene();
    // Species of every family: free swimmers, a bottom walker, a sometimes-bottom swimmer, an edge crosser.
    const int species[] = {1, 15, 3, 35, 60, 21};
    std::vector<Fish*> fish;
    for (int i = 0; i < count; ++i) {
        Fish* one = FishFactory::createFish(species[i % 6], 0, 0);
        if (!one) continue;
        one->retain();
        one->setHungryPercent(i % 2 ? 100 : 40);
        scene->addChild(one->getSprite());
        one->setRandomPosition();
        one->move();
        fish.push_back(one);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
        for (Fish* one : fish) one->stepHungryClippingNodePosition();
        director->mainLoop(kFrameSeconds);
    }
    const double elapsed =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    for (Fish* one : fish) {
        one->removeFishSprite();
        one->release();
    }
    director->mainLoop(0.f);
    return elapsed / (static_cast<double>(fish.size()) * kFrames);
}

}  // namespace

int main() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackagePath(REPO_SOURCE_DIR "/Resources");
    files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/fish"});
    engine::GLView* view = engine::GLView::create("fish swimming");
    view->setFrameSize(960.f, 640.f);
    view->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
    engine::Director::getInstance()->setOpenGLView(view);
    WindowUtility::calculateDisplayScale(960.f, 640.f);
    // The layer's strip, of which the core keeps a sand band 40 high.
    GameCore::sharedGameCore()->setSandRect(engine::Rect(0, 0, 960, 66));
    engine::Random::seed(1);

    const double few = run(20);
    const double many = run(400);
    std::printf("fish swimming, %d frames: %.0f ns per fish and frame with 20 fish, %.0f ns with 400 (ratio %.2f)\n",
                kFrames, few, many, many / few);
    return 0;
}
