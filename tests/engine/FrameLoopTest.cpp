/*
 * Drives the director's main loop by hand and checks what one frame does: it switches to a pending
 * scene, steps timers and actions, runs frame hooks and drains the autorelease pool. Frames last
 * 1/64 s, so sums of them are exact and tick counts can be stated outright. The fixture resets the
 * director around each test, and that reset also releases the running scene with its nodes.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FrameHooks.h"
#include "engine/Scene.h"

namespace {

using core_test::kFrame;
using core_test::Tracked;
using engine::Director;
using engine::Node;

class FrameLoopTest : public core_test::DirectorFixture {
protected:
    // A running scene whose only child is the returned node.
    Node* nodeInRunningScene() {
        engine::Scene* scene = engine::Scene::create();
        Node* node = Node::create();
        scene->addChild(node);
        director->runWithScene(scene);
        // Asking for a scene only makes it pending; this draw makes it the running one before the
        // test counts its own frames.
        director->drawScene();
        return node;
    }
};

// A node whose timer callback only counts, so the number of ticks shows how much time the
// scheduler let through.
class Ticker : public Node {
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

// At file scope because the hook is a plain function without an object; the test that uses it has
// to set it back to zero.
int hookRuns = 0;
void countHook() { ++hookRuns; }

TEST_F(FrameLoopTest, EachFrameDrainsThePoolAndRetainedObjectsSurvive) {
    bool droppedFreed = false, keptFreed = false;
    (new Tracked(&droppedFreed))->autorelease();
    auto* kept = new Tracked(&keptFreed);
    kept->autorelease();
    // The count is 2 now, one owned by the pool and one by the test, so the drain leaves 1.
    kept->retain();
    director->mainLoop(kFrame);
    EXPECT_TRUE(droppedFreed);
    EXPECT_FALSE(keptFreed);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 0u);
    kept->release();
    EXPECT_TRUE(keptFreed);
}

TEST_F(FrameLoopTest, NodeInTheRunningSceneLivesThroughTheDrain) {
    bool freed = false;
    struct Mortal : Node {
        explicit Mortal(bool* f) : freed(f) {}
        ~Mortal() override { *freed = true; }
        bool* freed;
    };
    // Nothing in the test retains the scene or its child. After the first drain the director keeps
    // the scene, and the scene keeps the child.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(static_cast<Node*>((new Mortal(&freed))->autorelease()));
    director->runWithScene(scene);
    frames(3, kFrame);
    EXPECT_FALSE(freed);
    EXPECT_EQ(director->getTotalFrames(), 3u);
    director->resetForTests();
    EXPECT_TRUE(freed);
}

TEST_F(FrameLoopTest, PauseStopsTimersAndActionsButNotFrameHooksOrSceneSwitches) {
    nodeInRunningScene();
    hookRuns = 0;
    engine::addFrameHook(countHook);
    director->pause();
    EXPECT_TRUE(director->isPaused());

    engine::Scene* next = engine::Scene::create();
    auto* ticker = new Ticker();
    ticker->autorelease();
    next->addChild(ticker);
    director->replaceScene(next);
    director->mainLoop(kFrame);
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_TRUE(ticker->isRunning());

    ticker->schedule(schedule_sel(Ticker::tick), 0.25f);
    ticker->runAction(engine::MoveBy::create(1.f, engine::Vec2(64, 0)));
    // With the one frame that switched scenes, these make 64 hook runs, while almost a second
    // passes without a tick or a move.
    frames(63, kFrame);
    EXPECT_EQ(ticker->ticks, 0);
    EXPECT_FLOAT_EQ(ticker->getPositionX(), 0.f);
    EXPECT_EQ(hookRuns, 64);

    director->resume();
    // One starting frame plus 64 frames make the full second of the move. The timer sees at most
    // 65/64 s, enough for four ticks of 0.25 s but not for a fifth.
    frames(65, kFrame);  // an action's first step starts it at zero
    EXPECT_EQ(ticker->ticks, 4);
    EXPECT_FLOAT_EQ(ticker->getPositionX(), 64.f);
    engine::removeFrameHook(countHook);
}

TEST_F(FrameLoopTest, SettingsAreRecorded) {
    director->setDepthTest(true);
    director->setProjection(engine::Projection::_2D);
    director->setAnimationInterval(1.0 / 60.0);
    director->setDisplayStats(false);
    EXPECT_TRUE(director->isDepthTest());
    EXPECT_EQ(director->getProjection(), engine::Projection::_2D);
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    // The reset drops the view along with the settings, so the window size falls back from 960 x
    // 640 to an empty size.
    director->resetForTests();
    EXPECT_FALSE(director->isDepthTest());
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getWinSize(), engine::Size());
}

TEST_F(FrameLoopTest, BrokenFrameTimesStandStill) {
    auto* ticker = new Ticker();
    ticker->autorelease();
    nodeInRunningScene()->addChild(ticker);
    ticker->schedule(schedule_sel(Ticker::tick), 0.25f);
    // Negative and NaN times must count as zero. Had either entered the timer's sum, the 0.25 s
    // frame below would not bring it to exactly one tick.
    director->mainLoop(-5.f);
    director->mainLoop(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(ticker->ticks, 0);
    director->mainLoop(0.25f);
    EXPECT_EQ(ticker->ticks, 1);
}

}  // namespace
