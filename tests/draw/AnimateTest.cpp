/*
 * Plays sprite-frame animations on a scene in fixed time steps and compares the frame shown after
 * an update with the expected one. The set-up writes a small sheet, loads it into the shared frame
 * cache and adds a sprite that shows the rest frame. The tests then build an Animation from cached
 * frames, wrap it in an Animate, run it on a node and advance the loop with stepFrames. Frames are
 * found by name in that cache, so the sheet has to be loaded before an animation is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawTestSupport.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Scene.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

using namespace engine;
using draw_test::DrawTest;

namespace {

// Frame steps and delays are exact in binary, so frame changes fall on
// known frames of the loop.
constexpr float kStep = 0.125f;
// Two steps of the loop, so a frame stays for two updates.
constexpr float kDelay = 0.25f;

class AnimateTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Four frames of 16 by 16 side by side fill the 64 pixels. The rest frame is in none of
        // the animations, so seeing it means that no animation frame is set.
        draw_test::writePng(dir.file("eel.png"), 64, 16);
        draw_test::writeSheet(dir.file("eel.plist"), "eel.png",
                              {{"eel_0.png", Rect(0, 0, 16, 16), Size(16, 16), Vec2()},
                               {"eel_1.png", Rect(16, 0, 16, 16), Size(16, 16), Vec2()},
                               {"eel_2.png", Rect(32, 0, 16, 16), Size(16, 16), Vec2()},
                               {"eel_rest.png", Rect(48, 0, 16, 16), Size(16, 16), Vec2()}});
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("eel.plist")));
        sprite = Sprite::createWithSpriteFrameName("eel_rest.png");
        ASSERT_NE(sprite, nullptr);
        scene->addChild(sprite);
    }

    SpriteFrame* frame(const std::string& name) { return SpriteFrameCache::getInstance()->spriteFrameByName(name); }

    // The animation comes back without a lasting owner. It must be run, or retained, before the
    // next stepFrames call, since stepping drains the pool.
    Animation* animationOf(const std::vector<std::string>& names, std::uint32_t loops = 1) {
        Array* frames = Array::create();
        for (const std::string& name : names) frames->addObject(frame(name));
        Animation* animation = Animation::createWithSpriteFrames(frames, kDelay);
        animation->setLoops(loops);
        return animation;
    }

    // The name of the frame the sprite shows.
    std::string shown() {
        for (const char* name : {"eel_0.png", "eel_1.png", "eel_2.png", "eel_rest.png"}) {
            if (sprite->isFrameDisplayed(frame(name))) return name;
        }
        // Reached when the sprite shows none of the four frames; the odd text then makes the
        // comparison fail with a readable message.
        return "?";
    }

    // Not owned here: the scene holds the sprite from addChild on.
    Sprite* sprite = nullptr;
};

// Time after update k is k * 0.125 s. Update 2 is at 0.25 s and shows the second frame, update 4
// at 0.5 s the third, and update 6 reaches the full 0.75 s and ends the action.
TEST_F(AnimateTest, StepsThreeFramesOnTimeAndKeepsTheLast) {
    Animation* animation = animationOf({"eel_0.png", "eel_1.png", "eel_2.png"});
    EXPECT_EQ(animation->getDuration(), 0.75f);
    Animate* animate = Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    EXPECT_EQ(animate->getDuration(), 0.75f);
    sprite->runAction(animate);

    // Frame k of the loop: the first update starts the action at 0 s, each
    // later one adds kStep.
    const char* expected[] = {"eel_0.png", "eel_0.png", "eel_1.png", "eel_1.png",
                              "eel_2.png", "eel_2.png", "eel_2.png"};
    for (int k = 0; k < 7; ++k) {
        stepFrames(1, kStep);
        EXPECT_EQ(shown(), expected[k]) << "after update " << k << " (" << k * kStep << " s)";
        // The action is removed in the same update that reaches its duration, so the count drops
        // at k = 6 and not one update later.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), k < 6 ? 1u : 0u) << "after update " << k;
    }
    // Further updates after the end must not change the frame, as no restoring was asked for.
    stepFrames(4, kStep);
    EXPECT_EQ(shown(), "eel_2.png");
}

TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAsked) {
    Animation* animation = animationOf({"eel_0.png", "eel_1.png", "eel_2.png"});
    animation->setRestoreOriginalFrame(true);
    animation->retain();  // frames drain the pool; it is played twice
    sprite->runAction(Animate::create(animation));
    // Three updates reach 0.25 s, the second frame. The four after them reach 0.75 s, where the
    // action ends and the rest frame returns.
    stepFrames(3, kStep);
    EXPECT_EQ(shown(), "eel_1.png");
    stepFrames(4, kStep);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), "eel_rest.png");

    // Stopped early, too.
    sprite->runAction(Animate::create(animation));
    stepFrames(3, kStep);
    EXPECT_EQ(shown(), "eel_1.png");
    // No update follows, so the original frame has to be put back by the stop itself.
    sprite->stopAllActions();
    EXPECT_EQ(shown(), "eel_rest.png");
    // Balances the retain above, after the last use of the animation.
    animation->release();
}

// The first frame stands at two places in the list and takes its time at both: four entries of
// 0.25 s give 1 s. Matching by frame instead of by place would lose the second showing.
TEST_F(AnimateTest, RepeatedFramesCountSeparately) {
    Animation* animation = animationOf({"eel_0.png", "eel_1.png", "eel_0.png", "eel_2.png"});
    EXPECT_EQ(animation->getFrameCount(), 4u);
    EXPECT_EQ(animation->getDuration(), 1.f);
    sprite->runAction(Animate::create(animation));
    const char* expected[] = {"eel_0.png", "eel_0.png", "eel_1.png", "eel_1.png", "eel_0.png",
                              "eel_0.png", "eel_2.png", "eel_2.png", "eel_2.png"};
    for (int k = 0; k < 9; ++k) {
        stepFrames(1, kStep);
        EXPECT_EQ(shown(), expected[k]) << "after update " << k;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

// Two frames of 0.25 s, three times over, give 1.5 s. Update 4, at 0.5 s, is the first of loop 2
// and shows the first frame again.
TEST_F(AnimateTest, LoopsStartOverAndEndOnTheLastFrame) {
    Animation* animation = animationOf({"eel_0.png", "eel_1.png"}, 3);
    Animate* animate = Animate::create(animation);
    EXPECT_EQ(animate->getDuration(), 1.5f);
    bool ended = false;
    // The call placed after the animation in the sequence marks the moment it ends. The closing
    // nullptr ends the argument list.
    sprite->runAction(Sequence::create(animate, CallFunc::create([&] { ended = true; }), nullptr));
    const char* expected[] = {"eel_0.png", "eel_0.png", "eel_1.png", "eel_1.png",   // loop 1
                              "eel_0.png", "eel_0.png", "eel_1.png", "eel_1.png",   // loop 2
                              "eel_0.png", "eel_0.png", "eel_1.png", "eel_1.png"};  // loop 3
    for (int k = 0; k < 12; ++k) {
        stepFrames(1, kStep);
        EXPECT_EQ(shown(), expected[k]) << "after update " << k;
        EXPECT_FALSE(ended) << "after update " << k;
    }
    // Update 12 is at 1.5 s. The sequence moves on to the call within that same update, and the
    // last frame stays rather than the first of a fourth loop.
    stepFrames(1, kStep);
    EXPECT_TRUE(ended);
    EXPECT_EQ(shown(), "eel_1.png");
}

TEST_F(AnimateTest, ForeverAnimationNeverEnds) {
    // The largest 32-bit unsigned value means endless, not a very large count.
    Animation* animation = animationOf({"eel_0.png", "eel_1.png", "eel_2.png"}, 4294967295u);
    EXPECT_TRUE(animation->isForever());
    Animate* animate = Animate::create(animation);
    sprite->runAction(animate);
    // Far past what a float counter of the whole duration could tell apart.
    const int updates = 40000;  // 5000 s
    const char* names[] = {"eel_0.png", "eel_1.png", "eel_2.png"};
    for (int k = 0; k < updates; ++k) {
        stepFrames(1, kStep);
        // Checks a sample to keep the run short. 997 leaves 1 when divided by 6, the updates in
        // one loop, so the samples move through all places of the loop; the last six updates cover
        // one loop in full. At k = 3988, 1994 % 3 = 2 gives the third frame.
        if (k % 997 == 0 || k >= updates - 6) {
            ASSERT_EQ(shown(), names[(k / 2) % 3]) << "after update " << k;
        }
    }
    // The pointer is still valid because the running action is held by the sprite's actions.
    EXPECT_FALSE(animate->isDone());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
}

// A copy points to the same Animation object and takes over tag and duration, so a later change to
// the animation reaches both. Without an animation, create gives null.
TEST_F(AnimateTest, CloneSharesTheAnimation) {
    Animation* animation = animationOf({"eel_0.png", "eel_1.png"});
    Animate* animate = Animate::create(animation);
    animate->setTag(1);
    Animate* copy = animate->clone();
    EXPECT_EQ(copy->getAnimation(), animation);
    EXPECT_EQ(copy->getTag(), 1);
    EXPECT_EQ(copy->getDuration(), animate->getDuration());
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

// A node in the array, a null frame and a picture that cannot be loaded are left out without an
// error, and a negative delay becomes 0. A readable picture file adds one frame.
TEST_F(AnimateTest, AnimationSkipsWhatIsNoFrame) {
    Array* mixed = Array::create();
    mixed->addObject(frame("eel_0.png"));
    mixed->addObject(Node::create());
    Animation* animation = Animation::create(mixed, -1.f);
    EXPECT_EQ(animation->getFrameCount(), 1u);
    EXPECT_EQ(animation->getDelayPerUnit(), 0.f);
    animation->addSpriteFrame(nullptr);
    animation->addSpriteFrameWithFileName(dir.file("missing.png"));
    EXPECT_EQ(animation->getFrameCount(), 1u);
    animation->addSpriteFrameWithFileName(dir.file("eel.png"));
    EXPECT_EQ(animation->getFrameCount(), 2u);
}

TEST_F(AnimateTest, TargetThatIsNoSpriteIsLeftAlone) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Animate::create(animationOf({"eel_0.png", "eel_1.png"})));
    stepFrames(5, kStep);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
