#pragma once
// Fish that swim in a running scene: real species from the factory, a plain
// fish of any speed type on a picture of a chosen size, the sand band and the
// game clock of the game core, and random draws that a case writes itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FishFixture.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "fish/FishFactory.h"
#include "model/GameCore.h"
#include "model/TimeManager.h"

namespace fishtest {

// A fish of no species of its own: the speed type and picture a case needs.
class PlainFish : public Fish {
public:
    PlainFish(int speedType, engine::Sprite* sprite, FISH_TYPE type = 1) {
        _speedType = speedType;
        _fishType = type;
        engine::assignRetained(_sprite, sprite);
    }
    ~PlainFish() override { engine::releaseAndClear(_sprite); }
    void startSwimAnimation() override {}
};

class SwimTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        GameCore::releaseGameCore();
        setSand(engine::Rect(0, 0, 960, 40));
        setNow(1700000000);
    }
    void TearDown() override {
        for (Fish* fish : kept) {
            fish->stopSwim();
            fish->removeFishSprite();
            fish->release();
        }
        kept.clear();
        GameCore::releaseGameCore();
        FishTest::TearDown();
    }

    // A species from the factory, its sprite in the scene, kept until the end of the case.
    Fish* make(int type, int rank = 0, int kind = 0) {
        Fish* fish = FishFactory::createFish(type, rank, kind);
        if (!fish) return nullptr;
        return keep(fish);
    }
    // A plain fish on a picture of the given size, already initialised.
    Fish* makePlain(int speedType, float width, float height, Fish::FISH_TYPE type = 1) {
        const std::string picture = dir.file("plain_" + std::to_string(pictures++) + ".png");
        draw_test::writePng(picture, static_cast<int>(width), static_cast<int>(height));
        engine::Sprite* sprite = engine::Sprite::create(picture);
        if (!sprite) return nullptr;
        Fish* fish = new PlainFish(speedType, sprite, type);
        fish->init();
        fish->autorelease();
        return keep(fish);
    }
    Fish* keep(Fish* fish) {
        fish->retain();
        kept.push_back(fish);
        if (fish->getSprite()) scene->addChild(fish->getSprite());
        return fish;
    }

    // The sand as the core keeps it: the aquarium layer's strip is 26 design
    // units taller, which the core takes off.
    static void setSand(const engine::Rect& sand) {
        engine::Rect measured = sand;
        measured.size.height += WindowUtility::resizeY(26);
        GameCore::sharedGameCore()->setSandRect(measured);
        ASSERT_EQ(GameCore::sharedGameCore()->getSandRect().size.height, sand.size.height);
    }
    static void setNow(int64_t now) { GameCore::sharedGameCore()->getTimeManager()->setTimeStamp(now); }
    static int64_t now() { return GameCore::sharedGameCore()->nowTimeStamp(); }

    // The draws come from the list, then 0 for ever.
    static void drawsAre(std::vector<std::uint32_t> draws) {
        auto next = std::make_shared<std::size_t>(0);
        engine::Random::setSource([draws, next]() { return *next < draws.size() ? draws[(*next)++] : 0u; });
    }

    // Runs the current leg to its end: the next leg has started, not moved yet.
    // An action's first frame only starts it.
    void finishLeg() {
        stepFrames(1, 0.f);
        stepFrames(1, 100000.f);
    }

    static float winW() { return engine::Director::getInstance()->getWinSize().width; }
    static float winH() { return engine::Director::getInstance()->getWinSize().height; }

    std::vector<Fish*> kept;
    int pictures = 0;
};

}  // namespace fishtest
