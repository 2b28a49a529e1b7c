#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

namespace input_test {

// The calls every handler of a case writes to, as "name:phase".
using CallLog = std::vector<std::string>;

// A touch handler that records its calls; each phase may be given behaviour.
class RecordingHandler : public engine::Ref, public engine::TargetedTouchDelegate {
public:
    RecordingHandler(std::string name, CallLog* log, bool claims = true, int* alive = nullptr)
        : name(std::move(name)), claims(claims), _log(log), _alive(alive) {
        if (_alive) ++*_alive;
    }
    ~RecordingHandler() override {
        if (_alive) --*_alive;
    }

    bool onTouchBegan(engine::Touch* touch) override {
        record("began");
        if (began) began(touch);
        return claims;
    }
    void onTouchMoved(engine::Touch* touch) override {
        record("moved");
        if (moved) moved(touch);
    }
    void onTouchEnded(engine::Touch* touch) override {
        record("ended");
        if (ended) ended(touch);
    }
    void onTouchCancelled(engine::Touch* touch) override {
        record("cancelled");
        if (cancelled) cancelled(touch);
    }

    std::string name;
    bool claims;
    std::function<void(engine::Touch*)> began, moved, ended, cancelled;

private:
    void record(const char* phase) { _log->push_back(name + ":" + phase); }

    CallLog* _log;
    int* _alive;
};

}  // namespace input_test

#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/input/TouchDispatcher.h"

namespace input_test {

// A running scene on a 960 x 640 design area, a fresh director per case.
class DirectorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        director()->resetForTests();
        engine::GLView* view = engine::GLView::create("input tests");
        view->setFrameSize(960, 640);
        view->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        frame();
    }
    void TearDown() override { director()->resetForTests(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    // One frame of `dt` seconds; the autorelease pool drains at its end.
    static void frame(float dt = 1.f / 60.f) { director()->mainLoop(dt); }
    static void frames(int count, float dt = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

    engine::Scene* scene = nullptr;  // held by the director
};

}  // namespace input_test
