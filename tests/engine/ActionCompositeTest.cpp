/*
 * Checks how composite actions (sequence, spawn, repeat, endless repeat) share time among their
 * parts, by stepping an action manager by hand with chosen frame lengths and reading the node
 * afterwards. Callback actions report into a counter or a list of names, so a test can tell how
 * often and in what order parts ran. The first update after an action is added starts it at zero
 * elapsed time, which is why frame counts are written as 1 + n and some tests begin with an update
 * of 0. Times and distances are mostly binary fractions, so results can be compared exactly. One
 * plain test reads durations without running anything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {

using namespace engine;
using action_test::ActionManagerFixture;
using action_test::kExactFrame;
using action_test::Receiver;

// Adds two ways to observe callbacks to the base fixture: a receiver that counts hits, and a list
// that keeps their order.
class ActionComposite : public ActionManagerFixture {
protected:
    void SetUp() override {
        ActionManagerFixture::SetUp();
        // The fixture owns the reference that comes with new and gives it back in TearDown, before
        // the base fixture is torn down.
        receiver = new Receiver();
    }
    void TearDown() override {
        receiver->release();
        ActionManagerFixture::TearDown();
    }

    // Builds a new action per call, but all of them hit the same receiver, so its count is the sum
    // over the actions built here, clones included.
    CallFunc* callback() { return CallFunc::create(receiver, callfunc_sel(Receiver::hit)); }
    // A callback that records the order of calls by name.
    CallFunc* mark(const std::string& name) {
        // The name is copied into the lambda, while the list is reached through this, so the
        // action must not run after the test object is gone.
        return CallFunc::create([this, name] { order.push_back(name); });
    }

    Receiver* receiver = nullptr;
    std::vector<std::string> order;
};

TEST_F(ActionComposite, ScaleThenCallbackEndsOnTheTargetAndCallsBackOnce) {
    // The three steps cover many small frames, a step that does not divide 0.3 evenly (the fifth
    // one overshoots), and one step longer than the whole sequence.
    for (float dt : {1.f / 60.f, 0.07f, 5.f}) {
        SCOPED_TRACE(dt);
        receiver->calls = 0;
        node->setScale(1.f);
        float scaleSeenByCallback = 0.f;
        // The lambda writes to a local of this loop round, so it is replaced in the next round
        // before another sequence starts.
        receiver->onCall = [&] { scaleSeenByCallback = node->getScaleX(); };
        run(Sequence::create(ScaleTo::create(0.3f, 1.7f), callback(), nullptr));
        ASSERT_GE(stepUntilIdle(dt), 0);
        // Extra frames after the end would expose a callback that fires a second time.
        stepFrames(3, dt);
        // Exact equality is intended: the last step must land on the target itself, not on a sum
        // of rounded increments.
        EXPECT_EQ(node->getScaleX(), 1.7f);
        EXPECT_EQ(node->getScaleY(), 1.7f);
        EXPECT_EQ(scaleSeenByCallback, 1.7f);
        EXPECT_EQ(receiver->calls, 1);
    }
}

TEST_F(ActionComposite, OneStepSpanningSeveralChildrenFinishesEachInOrder) {
    node->setPosition(Vec2());
    run(Sequence::create(mark("a"), DelayTime::create(0.1f), mark("b"), MoveBy::create(0.1f, Vec2(7.f, 0.f)), mark("c"),
                         MoveBy::create(0.2f, Vec2(0.f, 3.f)), nullptr));
    // Zero time is enough for the leading instant action, but the 0.1 s delay holds back the rest.
    manager->update(0.f);
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    // The parts last 0.1 + 0.1 + 0.2 = 0.4 s, so one step of 1 s passes them all. Both moves must
    // still apply in full, giving (7, 3), and no callback may be skipped.
    manager->update(1.f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getPosition(), Vec2(7.f, 3.f));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionComposite, SequenceStartsEachChildWhenItsTurnComes) {
    // The second move starts from where the first ended, not from the start.
    node->setPosition(Vec2(1.f, 1.f));
    // Were the second move to take its start when the sequence begins, it would work from (1, 1)
    // and end at x = 1 instead of 5.
    run(Sequence::create(MoveTo::create(0.25f, Vec2(5.f, 1.f)), MoveBy::create(0.25f, Vec2(0.f, 4.f)), nullptr));
    // One starting frame plus 16 frames make 0.25 s, exactly the end of the first move. Eight more
    // are half of the second, so y goes from 1 to 3.
    stepFrames(1 + 16, kExactFrame);
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 1.f));
    stepFrames(8, kExactFrame);
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 3.f));
    stepFrames(8, kExactFrame);
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 5.f));
}

struct DurationCase {
    std::string name;
    // Creation is put off until the loop calls it, so a failure inside it is reported under the
    // case's name.
    std::function<FiniteTimeAction*()> make;
    float duration;
};

TEST(ActionCompositeDuration, CompositesLastAsLongAsTheirParts) {
    const std::vector<DurationCase> cases = {
        {"Sequence adds up",
         [] { return Sequence::create(DelayTime::create(0.5f), Show::create(), DelayTime::create(0.25f), nullptr); },
         0.75f},
        {"Sequence of two",
         [] { return Sequence::createWithTwoActions(DelayTime::create(1.f), DelayTime::create(2.f)); }, 3.f},
        {"Sequence skips null entries",
         [] {
             // The typed null in the middle must be skipped, not taken for the end of the list:
             // the result is 2, where stopping there would give 1.
             return Sequence::create(DelayTime::create(1.f), static_cast<FiniteTimeAction*>(nullptr),
                                     DelayTime::create(1.f), nullptr);
         },
         2.f},
        {"empty Sequence", [] { return Sequence::create(std::vector<FiniteTimeAction*>{}); }, 0.f},
        {"Spawn takes the longest",
         [] { return Spawn::create(DelayTime::create(0.5f), DelayTime::create(2.f), Hide::create(), nullptr); }, 2.f},
        {"Spawn of two", [] { return Spawn::createWithTwoActions(DelayTime::create(3.f), DelayTime::create(1.f)); },
         3.f},
        {"Repeat multiplies", [] { return Repeat::create(DelayTime::create(0.25f), 6); }, 1.5f},
        {"Repeat zero times", [] { return Repeat::create(DelayTime::create(0.25f), 0); }, 0.f},
        {"nested",
         [] {
             // Worked out from the inside: the spawn lasts max(1, 0.25) = 1, the sequence 0.5 + 1
             // = 1.5, and two rounds 3.
             return Repeat::create(
                 Sequence::create(DelayTime::create(0.5f),
                                  Spawn::create(DelayTime::create(1.f), DelayTime::create(0.25f), nullptr), nullptr),
                 2);
         },
         3.f},
        {"Sequence from an array, non-actions skipped",
         [] {
             // The plain node in the array is not an action and adds no time, leaving 1 + 0.5.
             return Sequence::create(
                 Array::createWithObjects(DelayTime::create(1.f), Node::create(), DelayTime::create(0.5f), nullptr));
         },
         1.5f},
        {"Spawn from an array",
         [] {
             return Spawn::create(Array::createWithObjects(DelayTime::create(1.f), DelayTime::create(2.f), nullptr));
         },
         2.f},
        {"Sequence from no array", [] { return Sequence::create(static_cast<Array*>(nullptr)); }, 0.f},
        {"negative duration counts as zero", [] { return DelayTime::create(-1.f); }, 0.f},
    };
    for (const DurationCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.make()->getDuration(), c.duration);
    }
    // This test has no fixture, so it releases the autoreleased actions itself.
    AutoreleasePool::getInstance()->clear();
}

TEST_F(ActionComposite, RepeatCallsItsCallbackOncePerRoundWhateverTheSteps) {
    // A round lasts 0.25 s: the steps are a fraction of it, slightly more than it, and far more
    // than all three rounds together.
    for (float dt : {kExactFrame, 0.3f, 100.f}) {
        SCOPED_TRACE(dt);
        receiver->calls = 0;
        run(Repeat::create(Sequence::create(DelayTime::create(0.25f), callback(), nullptr), 3));
        ASSERT_GE(stepUntilIdle(dt), 0);
        EXPECT_EQ(receiver->calls, 3);
    }
}

TEST_F(ActionComposite, RepeatOfAnInstantActionRunsItEveryTimeInOneStep) {
    run(Repeat::create(callback(), 4));
    manager->update(kExactFrame);
    EXPECT_EQ(receiver->calls, 4);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionComposite, RepeatZeroTimesDoesNothingAndEnds) {
    run(Repeat::create(callback(), 0));
    manager->update(kExactFrame);
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionComposite, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    run(RepeatForever::create(Sequence::create(DelayTime::create(0.25f), callback(), nullptr)));
    manager->update(0.f);
    // 0.375 s ends the first round and leaves 0.125 s, which must count towards the second.
    manager->update(0.375f);
    EXPECT_EQ(receiver->calls, 1);
    manager->update(0.125f);  // 0.5 s in all: the second round ends now, not 0.125 s late
    EXPECT_EQ(receiver->calls, 2);
    // The total is now 1.5 s, and 1.5 / 0.25 = 6 rounds.
    manager->update(1.f);  // one long frame catches up on every round it spans
    EXPECT_EQ(receiver->calls, 6);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
}

TEST_F(ActionComposite, RepeatForeverRestartsFromWhereTheLastRoundEnded) {
    node->setPosition(Vec2());
    run(RepeatForever::create(MoveBy::create(0.25f, Vec2(2.f, 0.f))));
    // Five rounds of 16 frames move the node by 2 each, so it reaches 10; a round restarting from
    // the original position would leave it at 2.
    stepFrames(1 + 5 * 16, kExactFrame);
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 0.f));
}

TEST_F(ActionComposite, RepeatForeverOfAnEmptyRoundRunsOncePerFrame) {
    // A round without duration uses up no time, so catching up on leftover time would not end. One
    // round per frame is the rule, and the starting frame counts too.
    run(RepeatForever::create(Sequence::create(callback(), nullptr)));
    stepFrames(5, kExactFrame);
    EXPECT_EQ(receiver->calls, 5);
}

TEST_F(ActionComposite, SpawnEndsShorterPartsOnTimeAndKeepsThem) {
    node->setPosition(Vec2());
    node->setOpacity(255);
    run(Spawn::create(FadeTo::create(0.125f, 0), MoveBy::create(0.5f, Vec2(8.f, 0.f)), callback(), nullptr));
    manager->update(0.f);
    EXPECT_EQ(receiver->calls, 1);
    // Eight frames are 0.125 s, the full length of the fade but a quarter of the move.
    stepFrames(8, kExactFrame);
    EXPECT_EQ(node->getOpacity(), 0);
    node->setOpacity(90);  // the ended fade no longer touches the node
    stepFrames(8, kExactFrame);
    EXPECT_EQ(node->getOpacity(), 90);
    EXPECT_EQ(node->getPosition(), Vec2(4.f, 0.f));
    ASSERT_GE(stepUntilIdle(kExactFrame), 0);
    EXPECT_EQ(node->getPosition(), Vec2(8.f, 0.f));
    EXPECT_EQ(receiver->calls, 1);
}

TEST_F(ActionComposite, StoppedSequenceStopsItsRunningChildAndCallsNothingMore) {
    // Keeping the child's pointer lets the test see that stopping the sequence also clears the
    // target of the part that was running.
    auto* move = MoveBy::create(1.f, Vec2(10.f, 0.f));
    Action* sequence = run(Sequence::create(move, callback(), nullptr));
    stepFrames(3, kExactFrame);
    EXPECT_EQ(move->getTarget(), node);
    manager->removeAction(sequence);
    EXPECT_EQ(move->getTarget(), nullptr);
    EXPECT_EQ(sequence->getTarget(), nullptr);
    // Ten seconds are far beyond the 1 s move, so a callback still pending would have fired.
    stepFrames(100, 0.1f);
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(ActionComposite, SequenceCanBeRunAgainAfterItEnded) {
    node->setPosition(Vec2());
    auto* sequence = Sequence::create(MoveBy::create(0.25f, Vec2(1.f, 0.f)), callback(), nullptr);
    // The test's own reference keeps the sequence alive between rounds, once a finished run has
    // been dropped by the manager.
    sequence->retain();
    for (int round = 1; round <= 3; ++round) {
        run(sequence);
        ASSERT_GE(stepUntilIdle(kExactFrame), 0);
        EXPECT_EQ(receiver->calls, round);
        // The move is relative, so a proper restart adds 1 per round from the place reached
        // before.
        EXPECT_EQ(node->getPosition(), Vec2(static_cast<float>(round), 0.f));
    }
    sequence->release();
}

TEST_F(ActionComposite, CloneIsAnIndependentUnstartedCopy) {
    Node* other = Node::create();
    node->setPosition(Vec2());
    other->setPosition(Vec2(100.f, 0.f));
    auto* original = Sequence::create(MoveBy::create(0.5f, Vec2(10.f, 0.f)), callback(), nullptr);
    original->setTag(7);
    run(original);
    stepFrames(1 + 16, kExactFrame);  // half way

    // The copy is taken while the original is running, to show that settings such as the tag carry
    // over but progress and target do not.
    Sequence* copy = original->clone();
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getDuration(), 0.5f);
    EXPECT_EQ(copy->getTarget(), nullptr);
    run(copy, other);

    ASSERT_GE(stepUntilIdle(kExactFrame), 0);
    // The copy started half a run later, so it still has frames to go when the original is done.
    ASSERT_GE(stepUntilIdle(kExactFrame, other), 0);
    EXPECT_EQ(node->getPosition(), Vec2(10.f, 0.f));
    EXPECT_EQ(other->getPosition(), Vec2(110.f, 0.f));  // its full way, from its own start
    EXPECT_EQ(receiver->calls, 2);
}

TEST_F(ActionComposite, ClonesOfEveryKindKeepTheirSettings) {
    const std::vector<std::function<FiniteTimeAction*()>> makers = {
        [] { return Spawn::create(MoveTo::create(0.25f, Vec2(3.f, 4.f)), ScaleBy::create(0.125f, 2.f, 3.f), nullptr); },
        [] {
            return Repeat::create(Sequence::create(RotateTo::create(0.125f, 90.f),
                                                   JumpBy::create(0.125f, Vec2(1.f, 1.f), 5.f, 1), nullptr),
                                  2);
        },
        [] {
            return Sequence::create(FadeOut::create(0.125f), TintTo::create(0.125f, 1, 2, 3), FadeIn::create(0.125f),
                                    Hide::create(), nullptr);
        },
    };
    for (std::size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        Node* first = Node::create();
        Node* second = Node::create();
        FiniteTimeAction* original = makers[i]();
        // Copied before either runs, then both are played on fresh nodes with equal starting
        // state. The checks compare the two nodes with each other, not with fixed values, so they
        // show that the copy matches the original, not that the original is right.
        FiniteTimeAction* copy = original->clone();
        EXPECT_EQ(copy->getDuration(), original->getDuration());
        run(original, first);
        run(copy, second);
        ASSERT_GE(stepUntilIdle(kExactFrame, first), 0);
        ASSERT_GE(stepUntilIdle(kExactFrame, second), 0);
        EXPECT_EQ(first->getPosition(), second->getPosition());
        EXPECT_EQ(first->getScaleX(), second->getScaleX());
        EXPECT_EQ(first->getScaleY(), second->getScaleY());
        EXPECT_EQ(first->getRotation(), second->getRotation());
        EXPECT_EQ(first->getOpacity(), second->getOpacity());
        EXPECT_EQ(first->getColor(), second->getColor());
        EXPECT_EQ(first->isVisible(), second->isVisible());
    }
}

}  // namespace
