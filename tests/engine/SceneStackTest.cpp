/*
 * Checks which hooks scenes receive, and in which order, when the director runs, pushes, pops and
 * replaces them, both plainly and with a fade. The scenes of a test write to one log, which the
 * tests empty with taken() and compare step by step. A request is carried out at the next frame,
 * so tests run frames between asking and looking. A frame also drains the pool, so a new scene has
 * to reach the director or be retained before one runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Director.h"
#include "engine/Transition.h"

namespace {

using core_test::kFrame;
using core_test::LoggingScene;
using Log = std::vector<std::string>;

class SceneStackTest : public core_test::DirectorFixture {
protected:
    // The scene belongs to the pool until the director or a transition takes it.
    LoggingScene* scene(const char* name) {
        auto* made = new LoggingScene(name, &log);
        made->autorelease();
        return made;
    }
    // The hooks logged since the last call.
    Log taken() {
        // Swapping empties the log for the next step and needs no copy.
        Log out;
        out.swap(log);
        return out;
    }
    // Frames of kFrame until the log shows `entry`; -1 when it never does.
    int framesUntil(const std::string& entry, int limit = 1000) {
        // Counts from 1 and searches the whole log after each frame, so an entry that was there
        // before the call gives 1. The log is left as it is, for taken() to compare in full.
        for (int frame = 1; frame <= limit; ++frame) {
            director->mainLoop(kFrame);
            for (const std::string& line : log) {
                if (line == entry) return frame;
            }
        }
        return -1;
    }

    Log log;
};

TEST_F(SceneStackTest, RunWithSceneTakesEffectAtTheNextDraw) {
    LoggingScene* a = scene("A");
    director->runWithScene(a);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_TRUE(log.empty());
    director->drawScene();
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(taken(), (Log{"A:enter", "A:entered"}));
    EXPECT_EQ(a->getContentSize(), engine::Size(960, 640));
}

TEST_F(SceneStackTest, PlainPushPopAndReplaceCallTheHooksInOrder) {
    LoggingScene* a = scene("A");
    director->runWithScene(a);
    frames(1, kFrame);
    taken();

    director->pushScene(scene("B"));
    frames(1, kFrame);
    // The covered scene exits but gets no cleanup, because it stays on the stack and will enter
    // again. Popped and replaced scenes do get it, as they leave for good.
    EXPECT_EQ(taken(), (Log{"A:leaving", "A:exit", "B:enter", "B:entered"}));
    EXPECT_EQ(director->getSceneCount(), 2u);
    EXPECT_FALSE(a->isRunning());

    director->popScene();
    frames(1, kFrame);
    EXPECT_EQ(taken(), (Log{"B:leaving", "B:exit", "B:cleanup", "A:enter", "A:entered"}));
    EXPECT_EQ(director->getRunningScene(), a);

    director->replaceScene(scene("C"));
    frames(1, kFrame);
    EXPECT_EQ(taken(), (Log{"A:leaving", "A:exit", "A:cleanup", "C:enter", "C:entered"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(SceneStackTest, ReplaceWithAFadeEntersTheNewSceneAtOnceAndFinishesAfterTheDuration) {
    LoggingScene* a = scene("A");
    director->runWithScene(a);
    frames(1, kFrame);
    LoggingScene* b = scene("B");  // made after the drain that would free it
    taken();

    auto* fade = engine::TransitionFade::create(1.f, b);
    ASSERT_NE(fade, nullptr);
    director->replaceScene(fade);
    frames(1, kFrame);
    // Both scenes are between states now: the old one is told it is leaving but has not exited,
    // and the new one has entered but is not told the fade is over.
    EXPECT_EQ(taken(), (Log{"A:leaving", "B:enter"}));
    EXPECT_EQ(director->getRunningScene(), fade);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(b->isVisible());

    // The fade lasts 64 frames of 1/64 s, and the frame above only began it. These 32 bring it to
    // 0.5 s, where the cover is opaque and the visible scene is switched behind it.
    frames(32, kFrame);  // the half
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(fade->getFadeOpacity(), 255);

    // The other half. By its end the director runs the new scene itself, and the transition no
    // longer takes a place on the stack.
    EXPECT_EQ(framesUntil("B:entered"), 32);
    EXPECT_EQ(taken(), (Log{"A:exit", "B:entered", "A:cleanup"}));
    EXPECT_EQ(director->getRunningScene(), b);
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(SceneStackTest, PushWithAFadeKeepsTheCoveredSceneAndAFadedPopEntersItAgain) {
    LoggingScene* a = scene("A");
    director->runWithScene(a);
    frames(1, kFrame);
    LoggingScene* b = scene("B");  // made after the drain that would free it
    taken();

    director->pushScene(engine::TransitionFade::create(0.5f, b));
    EXPECT_GT(framesUntil("B:entered"), 0);
    // There is no cleanup for the first scene, unlike in a fade that replaces it, since it stays
    // below on the stack.
    EXPECT_EQ(taken(), (Log{"A:leaving", "B:enter", "A:exit", "B:entered"}));
    EXPECT_EQ(director->getSceneCount(), 2u);

    director->popSceneWithFade(0.5f);
    EXPECT_GT(framesUntil("A:entered"), 0);
    // The first scene enters while the popped one is still leaving, and cleanup of the popped one
    // comes last.
    EXPECT_EQ(taken(), (Log{"B:leaving", "A:enter", "B:exit", "A:entered", "B:cleanup"}));
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(SceneStackTest, SceneReplacedDuringAFadeLeavesNoSceneEntered) {
    LoggingScene* a = scene("A");
    director->runWithScene(a);
    frames(1, kFrame);
    LoggingScene* b = scene("B");  // made after the drain that would free it
    director->replaceScene(engine::TransitionFade::create(1.f, b));
    frames(10, kFrame);
    // Drops the start of the fade from the log, where the first scene was already told it is
    // leaving. That is why the list below has just its exit.
    taken();
    a->retain();  // both leave for good: keep them to look at
    b->retain();

    director->replaceScene(scene("C"));
    frames(1, kFrame);
    EXPECT_EQ(taken(), (Log{"A:exit", "B:leaving", "B:exit", "A:cleanup", "B:cleanup", "C:enter", "C:entered"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(b->isRunning());
    // The test's own reference is the one left, so neither the director nor the abandoned fade
    // still holds the scene.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(b->getReferenceCount(), 1u);
    a->release();
    b->release();
}

// A second fade asked for while the first still runs: the first one's end
// must not switch to its own scene over the newer request.
struct FadeOverFadeCase {
    const char* what;
    // Chooses how both fades are asked for, so one test body covers replacing and pushing.
    bool push;
    unsigned scenesAfter;
};

class FadeOverFadeTest : public SceneStackTest, public ::testing::WithParamInterface<FadeOverFadeCase> {};

TEST_P(FadeOverFadeTest, TheNewerFadeDecidesWhereItEnds) {
    const FadeOverFadeCase& c = GetParam();
    auto request = [&](engine::Scene* next) {
        if (c.push) {
            director->pushScene(next);
        } else {
            director->replaceScene(next);
        }
    };
    director->runWithScene(scene("A"));
    frames(1, kFrame);
    LoggingScene* b = scene("B");
    b->retain();  // to look at them even when they have gone
    request(engine::TransitionFade::create(1.f, b));
    // Ten of the 64 frames, so the first fade is still under way when the second is requested.
    frames(10, kFrame);
    LoggingScene* c2 = scene("C");
    c2->retain();
    request(engine::TransitionFade::create(1.f, c2));
    taken();

    EXPECT_GT(framesUntil("C:entered"), 0) << c.what;
    // These make about 1.56 s, so a first fade that was still counting would have reached its end
    // and shown what it does.
    frames(100, kFrame);  // well past the end of both fades
    EXPECT_EQ(director->getRunningScene(), c2) << c.what;
    EXPECT_TRUE(c2->isRunning()) << c.what;
    EXPECT_FALSE(b->isRunning()) << c.what;
    EXPECT_EQ(director->getSceneCount(), c.scenesAfter) << c.what;
    for (const std::string& line : taken()) {
        // An exit of the newest scene would mean that something switched away from it. The check
        // below catches the first fade finishing into its own scene.
        EXPECT_NE(line, "C:exit") << c.what;
        EXPECT_NE(line, "B:entered") << c.what;
    }
    b->release();
    c2->release();
}

INSTANTIATE_TEST_SUITE_P(Cases, FadeOverFadeTest,
                         ::testing::Values(FadeOverFadeCase{"replace, then replace again", false, 1u},
                                           // A, the first fade (left behind, it ends when revealed), C
                                           FadeOverFadeCase{"push, then push again", true, 3u}));

// Scenes between the root and the top are already exited, so they are cleaned up at once. The top
// one is still running and goes through its hooks at the next frame.
TEST_F(SceneStackTest, PopToRootCleansTheCoveredScenesAndEntersTheRoot) {
    LoggingScene* root = scene("A");
    director->runWithScene(root);
    frames(1, kFrame);
    director->pushScene(scene("B"));
    // A frame between the pushes lets the scene really enter before it is covered.
    frames(1, kFrame);
    director->pushScene(scene("C"));
    frames(1, kFrame);
    taken();

    director->popToRootScene();
    EXPECT_EQ(taken(), (Log{"B:cleanup"}));
    frames(1, kFrame);
    EXPECT_EQ(taken(), (Log{"C:leaving", "C:exit", "C:cleanup", "A:enter", "A:entered"}));
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(director->getRunningScene(), root);
}

TEST_F(SceneStackTest, OnlyTheLastRequestOfAFrameCounts) {
    director->runWithScene(scene("A"));
    frames(1, kFrame);
    taken();
    director->pushScene(scene("B"));
    director->replaceScene(scene("C"));  // B never ran
    frames(1, kFrame);
    // The replacement takes the place of the pushed scene, not of the one below. The first scene
    // therefore exits without cleanup, and the stack holds 2.
    EXPECT_EQ(taken(), (Log{"B:cleanup", "A:leaving", "A:exit", "C:enter", "C:entered"}));
    EXPECT_EQ(director->getSceneCount(), 2u);

    director->pushScene(scene("D"));
    director->popScene();  // back to C, which keeps running
    frames(1, kFrame);
    // The scene on top at the end is the one already running, so it gets no hooks at all.
    EXPECT_EQ(taken(), (Log{"D:cleanup"}));
}

TEST_F(SceneStackTest, PoppingTheLastSceneEndsTheDirector) {
    LoggingScene* a = scene("A");
    director->runWithScene(a);
    frames(1, kFrame);
    taken();
    director->popScene();
    // The director reports its end at once, while the scene's exit hooks wait for the next frame.
    EXPECT_TRUE(director->isEnded());
    frames(1, kFrame);
    EXPECT_EQ(taken(), (Log{"A:leaving", "A:exit", "A:cleanup"}));
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getSceneCount(), 0u);
}

}  // namespace
