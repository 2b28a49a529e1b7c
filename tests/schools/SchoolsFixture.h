#pragma once
// Fish of a chosen species, kind and sprite size in an aquarium whose sprites
// run their actions, for the schools and the breeding pairs.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "bridge/NativeCodeLauncher.h"
#include "draw/DrawTestSupport.h"
#include "engine/ActionInstant.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "fish/Fish.h"
#include "model/FormationManager.h"
#include "aquarium/AquariumFixture.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/WaterBox.h"

namespace schooltest {

constexpr int64_t kNow = 1700000000;

// A fish whose sprite has the given size and whose speed the test sets. Sent
// off swimming on its own, it only counts it and stays where it is; the
// breeding show of the species that stays in place is kept for the test to end.
class TestFish : public Fish {
public:
    TestFish(FISH_TYPE type, FISH_KIND_TYPE kind, int id, float width, float height) {
        _fishType = type;
        _kindType = kind;
        _id = id;
        _sprite = engine::Sprite::create();
        _sprite->retain();
        _sprite->setTextureRect(engine::Rect(0, 0, width, height));
        _moveMinY = 0.f;
        _moveMaxY = 640.f;
        setHungryPercent(100);
    }
    ~TestFish() override {
        engine::releaseAndClear(showEnd);
        engine::releaseAndClear(_sprite);
    }
    void startSwimAnimation() override {}
    float _swimSpeed() override { return speed; }
    void move() override {
        ++freeSwims;
        stopSwim();
    }
    void specialPairBoxExecute(bool flip, const engine::Vec2& point, engine::FiniteTimeAction* callback) override {
        showFlip = flip;
        showPoint = point;
        ++shows;
        engine::assignRetained(showEnd, callback);
    }
    // The breeding show is over: its callback runs.
    void endShow() {
        if (showEnd) _sprite->runAction(showEnd);
        engine::releaseAndClear(showEnd);
    }
    void setBand(float minY, float maxY) {
        _moveMinY = minY;
        _moveMaxY = maxY;
    }
    bool swimsForSchoolOrPair() const { return _sprite->getActionByTag(kSwimTag) != nullptr; }

    float speed = 60.f;
    int freeSwims = 0;
    int shows = 0;
    bool showFlip = false;
    engine::Vec2 showPoint;
    engine::FiniteTimeAction* showEnd = nullptr;
};

// An aquarium whose fish sprites lie on a node that runs their actions.
class Tank {
public:
    explicit Tank(WaterBox* waterBox) : waterBox(waterBox), stage(engine::Node::create()) {
        waterBox->retain();
        stage->retain();
        stage->onEnter();
    }
    ~Tank() {
        waterBox->release();
        for (TestFish* fish : fishes) fish->release();
        stage->onExit();
        stage->release();
    }
    Tank(const Tank&) = delete;
    Tank& operator=(const Tank&) = delete;

    // A fish of the aquarium at (x, y), facing left.
    TestFish* add(Fish::FISH_TYPE type, float x, float y, Fish::FISH_KIND_TYPE kind = 0, float width = 40.f,
                  float height = 20.f) {
        auto* fish = new TestFish(type, kind, static_cast<int>(fishes.size()) + 1, width, height);
        fish->getSprite()->setPosition(x, y);
        stage->addChild(fish->getSprite());
        waterBox->addFish(fish);
        fishes.push_back(fish);
        return fish;
    }
    // `count` fish of the species in a row from (x, y), one sprite width apart.
    std::vector<TestFish*> addRow(Fish::FISH_TYPE type, int count, float x = 300.f, float y = 300.f,
                                  Fish::FISH_KIND_TYPE kind = 0, float width = 40.f) {
        std::vector<TestFish*> row;
        for (int i = 0; i < count; ++i) row.push_back(add(type, x + width * static_cast<float>(i), y, kind, width));
        return row;
    }
    // The fish leaves the aquarium and the test lets it go: nothing may reach it any more.
    void sell(TestFish* fish) {
        waterBox->removeFish(fish);
        fish->getSprite()->removeFromParent();
        for (auto it = fishes.begin(); it != fishes.end(); ++it) {
            if (*it == fish) {
                fishes.erase(it);
                break;
            }
        }
        fish->release();
    }
    engine::Array* schools() { return waterBox->getFormationManager()->getFormations(); }

    WaterBox* waterBox;
    engine::Node* stage;
    std::vector<TestFish*> fishes;
};

// The members of a school in place order.
inline std::vector<Fish*> members(Formation* school) {
    std::vector<Fish*> found;
    for (engine::Ref* fish : *school->getFishs()) found.push_back(static_cast<Fish*>(fish));
    return found;
}

// A new array of the fish, released at the end of the frame.
inline engine::Array* fishArray(std::initializer_list<Fish*> fishes) {
    engine::Array* array = engine::Array::create();
    for (Fish* fish : fishes) array->addObject(fish);
    return array;
}

template <typename T>
std::vector<Fish*> asFish(const std::vector<T*>& fishes) {
    return std::vector<Fish*>(fishes.begin(), fishes.end());
}

// An aquarium test with HD layout, the clock at kNow, the tutorial over, room
// for 200 fish, an aquarium of the test's own and a heart's definition.
class SchoolTest : public aquariumtest::AquariumTest {
protected:
    void SetUp() override {
        AquariumTest::SetUp();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        // The clock reads what the test sets, whatever the host's uptime is.
        core()->getTimeManager()->setUptime(dovunative::NativeCodeLauncher::getSystemUptime());
        core()->getTimeManager()->setTimeStamp(kNow);
        core()->getPlayer()->setFishCount(200);
        core()->getPlayer()->setEventBit(1);
        // Any particle definition serves as the heart: the moss's sparkle.
        std::filesystem::copy_file(dir.file("stain_effect.plist"), dir.file("heart.plist"));
        tank = new Tank(new WaterBox(modeltest::answer(R"({"w_i":3})")));
        tank->waterBox->release();
    }
    void TearDown() override {
        delete tank;
        AquariumTest::TearDown();
    }

    // One frame of `seconds` through the director: actions, timers, the pool.
    void frame(float seconds = 1.f / 60.f) { stepFrames(1, seconds); }
    // Actions just started take their first frame, then `seconds` pass in one frame.
    void pass(float seconds) {
        frame(0.f);
        frame(seconds);
    }

    Tank* tank = nullptr;
};

}  // namespace schooltest
