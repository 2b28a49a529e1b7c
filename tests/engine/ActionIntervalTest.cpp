/*
 * Checks timed actions for their duration, their state on the way and their end value. One table
 * pairs actions with a start state and an expected end, and two tests run it through the manager,
 * one with frame times that add up exactly and one with awkward ones; end values are compared
 * without tolerance. Other tests step an action by hand: startWithTarget, then step(0) to use up
 * the first step, which counts as time zero, then the steps that move it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

using namespace engine;
using action_test::ActionManagerFixture;
using action_test::kExactFrame;

struct EndValueCase {
    std::string name;
    // Typed as plain Action because a row need not be a FiniteTimeAction; the duration is checked
    // where the cast succeeds.
    std::function<Action*()> make;
    // Time as the manager counts it: the Speed row wraps a 0.5 s move at double speed and so lists
    // 0.25.
    float seconds;                         // how long it runs
    std::function<void(Node*)> prepare;    // state before it starts
    std::function<void(Node*)> expectEnd;  // exact state after it
};

// Chosen so that start + (end - start) * 1 misses the end in float.
const Vec2 kStartPosition(123.456f, 0.7f);

// Relative rows build on these values: ScaleBy(2, 0.1) from 1.5 must end at 3 and 1.5f * 0.1f.
// Changing a number here changes what they have to expect.
void startState(Node* node) {
    node->setPosition(kStartPosition);
    node->setScaleX(1.5f);
    node->setScaleY(1.5f);
    node->setRotation(30.f);
    node->setOpacity(200);
    node->setColor(Color3B(255, 255, 255));
}

// Plain float equality on each axis, so an end that is off by a single rounding step fails.
void expectPosition(Node* node, Vec2 expected) {
    EXPECT_EQ(node->getPosition().x, expected.x);
    EXPECT_EQ(node->getPosition().y, expected.y);
}

void expectScale(Node* node, float x, float y) {
    EXPECT_EQ(node->getScaleX(), x);
    EXPECT_EQ(node->getScaleY(), y);
}

// Expected ends of relative actions are written as the float expression itself, such as 1.5f *
// 1.1f, because a rounded decimal literal could differ in the last bit.
std::vector<EndValueCase> endValueCases() {
    // A local copy that the lambdas capture by value; they are called after this function has
    // returned.
    const Vec2 start = kStartPosition;
    return {
        {"MoveTo", [] { return MoveTo::create(0.25f, Vec2(0.3f, 0.1f)); }, 0.25f, startState,
         [](Node* n) { expectPosition(n, Vec2(0.3f, 0.1f)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(0.1f, 0.2f)); }, 0.5f, startState,
         [start](Node* n) { expectPosition(n, start + Vec2(0.1f, 0.2f)); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(40.1f, -3.3f), 30.f, 3); }, 0.5f, startState,
         [start](Node* n) { expectPosition(n, start + Vec2(40.1f, -3.3f)); }},
        {"JumpTo", [] { return JumpTo::create(0.25f, Vec2(5.5f, 9.9f), 12.f, 2); }, 0.25f, startState,
         [](Node* n) { expectPosition(n, Vec2(5.5f, 9.9f)); }},
        {"ScaleTo uniform", [] { return ScaleTo::create(0.25f, 1.7f); }, 0.25f, startState,
         [](Node* n) { expectScale(n, 1.7f, 1.7f); }},
        {"ScaleTo x/y", [] { return ScaleTo::create(0.25f, 0.3f, 2.1f); }, 0.25f, startState,
         [](Node* n) { expectScale(n, 0.3f, 2.1f); }},
        {"ScaleBy uniform", [] { return ScaleBy::create(0.25f, 1.1f); }, 0.25f, startState,
         [](Node* n) { expectScale(n, 1.5f * 1.1f, 1.5f * 1.1f); }},
        {"ScaleBy x/y", [] { return ScaleBy::create(0.25f, 2.f, 0.1f); }, 0.25f, startState,
         [](Node* n) { expectScale(n, 3.f, 1.5f * 0.1f); }},
        {"RotateTo", [] { return RotateTo::create(0.25f, 91.3f); }, 0.25f, startState,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 91.3f); }},
        {"RotateBy", [] { return RotateBy::create(0.25f, -45.7f); }, 0.25f, startState,
         [](Node* n) { EXPECT_EQ(n->getRotation(), 30.f + -45.7f); }},
        {"FadeIn", [] { return FadeIn::create(0.25f); }, 0.25f, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"FadeOut", [] { return FadeOut::create(0.25f); }, 0.25f, startState,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"FadeTo", [] { return FadeTo::create(0.25f, 77); }, 0.25f, startState,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
        {"TintTo", [] { return TintTo::create(0.25f, 10, 200, 31); }, 0.25f, startState,
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 200, 31)); }},
        {"DelayTime", [] { return DelayTime::create(0.25f); }, 0.25f, startState,
         [start](Node* n) {
             expectPosition(n, start);
             EXPECT_EQ(n->getOpacity(), 200);
         }},
        {"Sequence",
         [] {
             // Durations of a sequence add up: 0.25 + 0.125 = 0.375.
             return Sequence::create(MoveBy::create(0.25f, Vec2(10.1f, 0.f)), ScaleTo::create(0.125f, 2.2f), nullptr);
         },
         0.375f, startState,
         [start](Node* n) {
             // The move ended before the scaling began and must still be at its exact end
             // afterwards.
             expectPosition(n, start + Vec2(10.1f, 0.f));
             expectScale(n, 2.2f, 2.2f);
         }},
        {"Spawn",
         [] { return Spawn::create(MoveTo::create(0.5f, Vec2(1.1f, 1.3f)), FadeTo::create(0.25f, 3), nullptr); }, 0.5f,
         startState,
         [](Node* n) {
             // The spawn lasts as long as its longer child, 0.5 s; the fade is through at 0.25 s
             // and its value has to hold until the end.
             expectPosition(n, Vec2(1.1f, 1.3f));
             EXPECT_EQ(n->getOpacity(), 3);
         }},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.125f, Vec2(3.f, 0.f)), 4); }, 0.5f,
         [](Node* n) { n->setPosition(Vec2(1.f, 2.f)); }, [](Node* n) { expectPosition(n, Vec2(13.f, 2.f)); }},
        {"Repeat of a Sequence",
         [] {
             // One pass takes 0.0625 + 0.0625 = 0.125 s, so three take 0.375 s.
             return Repeat::create(
                 Sequence::create(RotateBy::create(0.0625f, 10.f), FadeTo::create(0.0625f, 9), nullptr), 3);
         },
         0.375f, [](Node* n) { n->setRotation(0.f); },
         [](Node* n) {
             // The relative turn adds up over the passes, 3 * 10 = 30, while the absolute fade
             // arrives at 9 each time.
             EXPECT_EQ(n->getRotation(), 30.f);
             EXPECT_EQ(n->getOpacity(), 9);
         }},
        {"Sequence inside Spawn",
         [] {
             // The hide falls due at 0.125 s, half way through the scaling that sets the length of
             // the spawn.
             return Spawn::create(Sequence::create(DelayTime::create(0.125f), Hide::create(), nullptr),
                                  ScaleTo::create(0.25f, 0.5f), nullptr);
         },
         0.25f, startState,
         [](Node* n) {
             EXPECT_FALSE(n->isVisible());
             expectScale(n, 0.5f, 0.5f);
         }},
        {"EaseInOut", [] { return EaseInOut::create(MoveTo::create(0.25f, Vec2(50.3f, 60.7f)), 2.f); }, 0.25f,
         startState, [](Node* n) { expectPosition(n, Vec2(50.3f, 60.7f)); }},
        {"EaseIn", [] { return EaseIn::create(ScaleTo::create(0.25f, 0.9f), 3.f); }, 0.25f, startState,
         [](Node* n) { expectScale(n, 0.9f, 0.9f); }},
        {"EaseOut", [] { return EaseOut::create(FadeTo::create(0.25f, 40), 3.f); }, 0.25f, startState,
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 40); }},
        {"Speed", [] { return Speed::create(MoveBy::create(0.5f, Vec2(8.f, 0.f)), 2.f); }, 0.25f, startState,
         [start](Node* n) { expectPosition(n, start + Vec2(8.f, 0.f)); }},
    };
}

using ActionEndValues = ActionManagerFixture;

// Frame times that add up exactly: the action must be running through its
// whole duration and gone on the update after (the first update is t = 0).
TEST_F(ActionEndValues, EachActionRunsItsDurationAndEndsAtItsExactTarget) {
    for (const EndValueCase& c : endValueCases()) {
        SCOPED_TRACE(c.name);
        // Comes before the run, because relative actions reckon their end from the state the node
        // has when they start; the node is shared with the previous row.
        c.prepare(node);
        Action* action = run(c.make());
        if (auto* finite = dynamic_cast<FiniteTimeAction*>(action)) {
            EXPECT_EQ(finite->getDuration(), c.seconds);
        }
        // For 0.25 s this gives 16 frames of 1/64 s; lround keeps a quotient just below a whole
        // number from losing a frame.
        const int frames = static_cast<int>(std::lround(c.seconds / kExactFrame));
        // The first update passes no time, so 16 updates amount to 15/64 s and the action must
        // still be there; the 17th reaches 0.25 s.
        stepFrames(frames, kExactFrame);
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u) << "ended early";
        manager->update(kExactFrame);
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u) << "ran too long";
        c.expectEnd(node);
    }
}

// Frame times with rounding errors, and one frame spanning the whole action:
// the end value is still exact.
TEST_F(ActionEndValues, EndValueIsExactWhateverTheFrameLength) {
    // 1/60, 1/30 and 0.1 have no exact binary form, so their sums drift. With 10 s the second
    // update overshoots each row, and a Sequence or Repeat has to run its remaining children
    // within that one step.
    for (float dt : {1.f / 60.f, 1.f / 30.f, 0.1f, 10.f}) {
        for (const EndValueCase& c : endValueCases()) {
            SCOPED_TRACE(c.name + " dt=" + std::to_string(dt));
            c.prepare(node);
            run(c.make());
            ASSERT_GE(stepUntilIdle(dt), 0);
            c.expectEnd(node);
        }
    }
}

TEST_F(ActionEndValues, FirstUpdateAppliesTheStartWhateverItsLength) {
    node->setPosition(Vec2(1.f, 1.f));
    run(MoveBy::create(1.f, Vec2(100.f, 0.f)));
    // Half a second passes here, yet the node stays at 1; the same length on the next update
    // covers half of 100 and gives 1 + 50 = 51.
    manager->update(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(1.f, 1.f));
    manager->update(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(51.f, 1.f));
}

TEST_F(ActionEndValues, BrokenFrameTimesLeaveActionsStandingStill) {
    node->setPosition(Vec2());
    run(MoveBy::create(0.25f, Vec2(8.f, 0.f)));
    run(Speed::create(RotateBy::create(0.25f, 8.f), -2.f));  // a negative speed does not run time backwards
    // Uses up the first step, so that the broken frame times below meet actions that are already
    // under way.
    manager->update(0.f);
    // None of these may reach the elapsed time: a NaN added once would stay in every later sum,
    // and -1 would set the move back by 64 frames.
    for (float dt : {-1.f, std::nanf(""), -kExactFrame}) manager->update(dt);
    EXPECT_EQ(node->getPosition(), Vec2());
    EXPECT_EQ(node->getRotation(), 0.f);
    // Exactly 0.25 s, with no extra first frame. The move arrives on time only if the broken
    // updates neither took nor gave any.
    stepFrames(16, kExactFrame);
    EXPECT_EQ(node->getPosition(), Vec2(8.f, 0.f));
    EXPECT_EQ(node->getRotation(), 0.f);
    // What is left is the Speed action: its time stands still, so it never reaches its end.
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
}

TEST_F(ActionEndValues, ZeroLengthIntervalEndsOnItsFirstUpdate) {
    run(MoveTo::create(0.f, Vec2(4.f, 5.f)));
    // Duration and frame are both zero, so a progress worked out as elapsed / duration would be 0
    // / 0; the action still has to land on its target and be removed.
    manager->update(0.f);
    EXPECT_EQ(node->getPosition(), Vec2(4.f, 5.f));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

// Each row runs for one second on a fresh node with no prepare step, so the expected values rest
// on the node's defaults: position (0, 0), scale 1, opacity 255, white and unrotated.
struct MidwayCase {
    std::string name;
    std::function<ActionInterval*()> make;
    std::function<void(Node*)> expectHalfway;
};

// The state half way through, stepped by hand.
TEST(ActionMidway, PropertyActionsInterpolateLinearly) {
    // Half way is the mean of start and end. TintTo goes from 255 to 55, 155 and 255, which gives
    // 155, 205 and 255; FadeTo from 255 to 0 gives 127.5, which becomes 128.
    const std::vector<MidwayCase> cases = {
        {"MoveTo", [] { return MoveTo::create(1.f, Vec2(10.f, -20.f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(5.f, -10.f)); }},
        {"MoveBy", [] { return MoveBy::create(1.f, Vec2(4.f, 8.f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(2.f, 4.f)); }},
        {"ScaleTo", [] { return ScaleTo::create(1.f, 3.f, 0.f); },
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2.f);
             EXPECT_EQ(n->getScaleY(), 0.5f);
         }},
        {"FadeTo rounds to nearest", [] { return FadeTo::create(1.f, 0); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }},
        {"TintTo", [] { return TintTo::create(1.f, 55, 155, 255); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(155, 205, 255)); }},
        {"RotateBy", [] { return RotateBy::create(1.f, 90.f); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 45.f); }},
        {"DelayTime changes nothing", [] { return DelayTime::create(1.f); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2()); }},
    };
    for (const MidwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        ActionInterval* action = c.make();
        action->startWithTarget(node);
        // Without this step the half second below would count as the first one and move nothing.
        action->step(0.f);
        action->step(0.5f);
        EXPECT_FALSE(action->isDone());
        c.expectHalfway(node);
    }
    // A plain TEST has no fixture to tidy up, so the objects made by the factories are let go
    // here.
    AutoreleasePool::getInstance()->clear();
}

// The halfway value is the raw angle held by the node, not one folded into a single turn; hence
// 360 and -180 in the table.
struct RotateCase {
    float from;
    float to;
    float halfway;
};

// The turn is reduced to the shorter direction: 350 to 10 is -340, which becomes +20 and passes
// 360 half way. From 750 two whole turns are dropped, leaving 30, and half way to 60 is 45.
TEST(ActionRotateTo, TurnsTheShortWayAndEndsOnTheRequestedAngle) {
    const std::vector<RotateCase> cases = {
        {350.f, 10.f, 360.f},                          // across 0 clockwise
        {10.f, 350.f, 0.f},                            // across 0 counter-clockwise
        {0.f, 270.f, -45.f},                           // a quarter turn back, not three forward
        {-170.f, 170.f, -180.f}, {750.f, 60.f, 45.f},  // whole turns of the start are dropped
        {0.f, -300.f, 30.f},     {45.f, 45.f, 45.f},
    };
    for (const RotateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Node* node = Node::create();
        node->setRotation(c.from);
        RotateTo* action = RotateTo::create(1.f, c.to);
        action->startWithTarget(node);
        action->step(0.f);
        action->step(0.5f);
        EXPECT_FLOAT_EQ(node->getRotation(), c.halfway);
        action->step(0.5f);
        EXPECT_TRUE(action->isDone());
        // The path from 350 arrives at 370, but the node must end up holding the requested 10, so
        // the last step has to set the target itself.
        EXPECT_EQ(node->getRotation(), c.to);
    }
    AutoreleasePool::getInstance()->clear();
}

TEST(ActionJumpBy, HopsToItsHeightAndLandsExactly) {
    Node* node = Node::create();
    node->setPosition(Vec2(10.f, 20.f));
    // Two hops over one second: the first peaks at a quarter.
    JumpBy* jump = JumpBy::create(1.f, Vec2(40.f, 8.f), 30.f, 2);
    jump->startWithTarget(node);
    jump->step(0.f);
    // At a quarter of the time the straight line is at x = 10 + 40 / 4 = 20 and y = 20 + 8 / 4 =
    // 22; the full hop height of 30 comes on top.
    jump->step(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 20.f);
    EXPECT_FLOAT_EQ(node->getPosition().y, 20.f + 2.f + 30.f);
    jump->step(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().y, 24.f);  // between hops: on the line
    // Completes the second; the landing is compared exactly, while the points on the way allow for
    // rounding.
    jump->step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(50.f, 28.f));
    AutoreleasePool::getInstance()->clear();
}

TEST(ActionEase, CurvesTheTimeLineButKeepsItsEnds) {
    Node* node = Node::create();
    EaseInOut* ease = EaseInOut::create(MoveTo::create(1.f, Vec2(100.f, 0.f)), 2.f);
    // The wrapper reports the duration of the move inside it; easing changes the pace, not the
    // length.
    EXPECT_EQ(ease->getDuration(), 1.f);
    ease->startWithTarget(node);
    ease->step(0.f);
    ease->step(0.25f);
    EXPECT_FLOAT_EQ(node->getPosition().x, 12.5f);  // slow start: 0.5 * (0.5)^2
    ease->step(0.25f);
    // In the middle the curve meets the straight line again: 0.5 * (2 * 0.5)^2 = 0.5.
    EXPECT_FLOAT_EQ(node->getPosition().x, 50.f);
    ease->step(0.5f);
    EXPECT_EQ(node->getPosition().x, 100.f);
    AutoreleasePool::getInstance()->clear();
}

// With nothing to wrap, the factories return null and not a wrapper around a null action, so a
// caller sees the failure at creation.
TEST(ActionFactories, WrappersOfNothingAreNull) {
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Speed::create(nullptr, 2.f), nullptr);
    EXPECT_EQ(EaseInOut::create(nullptr, 2.f), nullptr);
}

}  // namespace
