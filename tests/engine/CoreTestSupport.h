#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace core_test {

// An object that tells when it is freed.
class Tracked : public engine::Ref {
public:
    explicit Tracked(bool* freed) : _freed(freed) { *_freed = false; }
    ~Tracked() override { *_freed = true; }

private:
    bool* _freed;
};

// Writes "<name>:<hook>" for each lifecycle hook into a shared log.
template <typename Base>
class Logging : public Base {
public:
    Logging(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {
        Base::init();
    }

    void onEnter() override {
        Base::onEnter();
        add("enter");
    }
    void onEnterTransitionDidFinish() override {
        Base::onEnterTransitionDidFinish();
        add("entered");
    }
    void onExitTransitionDidStart() override {
        Base::onExitTransitionDidStart();
        add("leaving");
    }
    void onExit() override {
        Base::onExit();
        add("exit");
    }
    void cleanup() override {
        Base::cleanup();
        add("cleanup");
    }

private:
    void add(const char* hook) { _log->push_back(_name + ":" + hook); }

    std::string _name;
    std::vector<std::string>* _log;
};

using LoggingNode = Logging<engine::Node>;
using LoggingScene = Logging<engine::Scene>;

// A fresh director with a 960 x 640 window, reset again afterwards.
class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director = engine::Director::getInstance();
        director->resetForTests();
        engine::GLView* view = engine::GLView::create("test");
        view->setFrameSize(960, 640);
        director->setOpenGLView(view);
    }
    void TearDown() override { director->resetForTests(); }

    void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) director->mainLoop(dt);
    }

    engine::Director* director = nullptr;
};

// Frame length that is exact in binary, so sums of it are exact too.
constexpr float kFrame = 1.f / 64.f;

}  // namespace core_test
