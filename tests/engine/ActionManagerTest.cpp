/*
 * Exercises the manager that steps actions per node: tags, pausing, removal, ownership, and above
 * all callbacks that change the running actions while an update is in progress. Calls are counted
 * on a shared Receiver, whose onCall hook lets a test act from inside the step. An action's first
 * update counts as time zero, so one that lasts n frames ends on update 1 + n, which is why many
 * step counts are written that way. Lifetime tests give up their own references and clear the
 * autorelease pool before they look at who still holds a node.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ActionTestSupport.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {

using namespace engine;
using action_test::ActionManagerFixture;
using action_test::kExactFrame;
using action_test::Receiver;
using action_test::TrackedNode;

// The receiver is made after the base SetUp and released before the base TearDown. Actions still
// running at that point hold references of their own, so this release does not pull it from under
// them.
class ActionManagerTest : public ActionManagerFixture {
protected:
    void SetUp() override {
        ActionManagerFixture::SetUp();
        receiver = new Receiver();
    }
    void TearDown() override {
        receiver->release();
        ActionManagerFixture::TearDown();
    }

    // Hands the action back so that it can be tagged inside the call to run().
    Action* tagged(Action* action, int tag) {
        action->setTag(tag);
        return action;
    }
    // With a delay of 0 the call comes on the first update; with 0.25 it comes on the 17th, after
    // 16 frames of 1/64 s.
    Sequence* delayedCallback(float delay) {
        return Sequence::create(DelayTime::create(delay), CallFunc::create(receiver, callfunc_sel(Receiver::hit)),
                                nullptr);
    }

    Receiver* receiver = nullptr;
};

TEST_F(ActionManagerTest, TagsFindAndStopTheFirstMatchOnly) {
    Action* first = run(tagged(DelayTime::create(1.f), 5));
    Action* second = run(tagged(DelayTime::create(1.f), 5));
    Action* other = run(tagged(DelayTime::create(1.f), 6));
    run(DelayTime::create(1.f));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 4u);
    // Two actions share tag 5; the one added first is found, and after its removal the lookup
    // moves on to the second.
    EXPECT_EQ(manager->getActionByTag(5, node), first);
    EXPECT_EQ(manager->getActionByTag(6, node), other);
    EXPECT_EQ(manager->getActionByTag(7, node), nullptr);
    // INVALID_TAG is no search key: it finds nothing even though an untagged action is running,
    // and removing by it below takes nothing away.
    EXPECT_EQ(manager->getActionByTag(Action::INVALID_TAG, node), nullptr);
    EXPECT_EQ(manager->getActionByTag(5, Node::create()), nullptr);

    manager->removeActionByTag(5, node);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 3u);
    EXPECT_EQ(manager->getActionByTag(5, node), second);
    manager->removeActionByTag(Action::INVALID_TAG, node);  // the untagged one stays
    manager->removeActionByTag(9, node);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 3u);
}

TEST_F(ActionManagerTest, StoppingAllActionsCancelsAPendingCallback) {
    run(delayedCallback(0.25f));
    // Eight updates are 7/64 s, so the callback is under way but not yet due.
    stepFrames(8, kExactFrame);
    manager->removeAllActionsFromTarget(node);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
    // Long past the 0.25 s at which the callback would have come.
    stepFrames(32, kExactFrame);
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(ActionManagerTest, RemovingEverythingCancelsEveryNodesCallbacks) {
    Node* other = Node::create();
    run(delayedCallback(0.25f));
    run(delayedCallback(0.25f), other);
    manager->removeAllActions();
    stepFrames(32, kExactFrame);
    EXPECT_EQ(receiver->calls, 0);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(other), 0u);
}

TEST_F(ActionManagerTest, RemovingOneActionLeavesTheOthersRunning) {
    node->setPosition(Vec2());
    Action* move = run(MoveBy::create(0.25f, Vec2(4.f, 0.f)));
    run(delayedCallback(0.25f));
    // Removed before the first update, so the node never leaves its starting point.
    manager->removeAction(move);
    manager->removeAction(move);  // a second time changes nothing
    manager->removeAction(nullptr);
    ASSERT_GE(stepUntilIdle(kExactFrame), 0);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2());
}

// The swim leg pattern: the last callback of a tagged sequence stops that
// very sequence and starts the next leg under the same tag.
TEST_F(ActionManagerTest, SequenceRestartedFromItsOwnFinalCallbackKeepsRunning) {
    constexpr int kSwimTag = 2;
    node->setPosition(Vec2());
    std::vector<Action*> legs;
    std::function<void()> startLeg = [&] {
        // Must come before the new leg is run. On the very first call no older leg exists, and a
        // removal placed after run() would take away the leg just added.
        manager->removeActionByTag(kSwimTag, node);
        Action* leg = tagged(Sequence::create(MoveBy::create(0.25f, Vec2(1.f, 0.f)),
                                              CallFunc::create(receiver, callfunc_sel(Receiver::hit)), nullptr),
                             kSwimTag);
        legs.push_back(leg);
        run(leg);
    };
    // Runs within the update, while the old leg is still executing its last callback. The count
    // already includes the current call, so the fifth starts no further leg and five are made in
    // all.
    receiver->onCall = [&] {
        if (receiver->calls < 5) startLeg();
    };
    startLeg();
    for (int frame = 0; frame < 1000 && receiver->calls < 5; ++frame) {
        manager->update(kExactFrame);
        // Removing the old leg and adding the next happen in one update, so the count must never
        // be seen at 0 or 2 between legs.
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), receiver->calls < 5 ? 1u : 0u);
        if (receiver->calls < 5) {
            EXPECT_EQ(manager->getActionByTag(kSwimTag, node), legs.back());
        }
    }
    EXPECT_EQ(receiver->calls, 5);
    EXPECT_EQ(legs.size(), 5u);
    // Each leg adds 1 and gets to its exact end before its callback starts the next.
    EXPECT_EQ(node->getPosition(), Vec2(5.f, 0.f));
}

TEST_F(ActionManagerTest, CallbackMayStopAndRunAgainTheVeryActionThatCallsIt) {
    // The second callback adds 100, so the total tells which callbacks ran: 1 means the first
    // alone, 102 means two first calls and one second.
    auto* sequence =
        Sequence::create(DelayTime::create(0.125f), CallFunc::create(receiver, callfunc_sel(Receiver::hit)),
                         CallFunc::create([this] { receiver->calls += 100; }), nullptr);
    receiver->onCall = [&] {
        // Lets the second run go through to its end; otherwise the sequence would restart itself
        // for ever.
        if (receiver->calls > 1) return;
        manager->removeAllActionsFromTarget(node);
        // The same object is added again while its own step is still on the stack, so it must
        // start afresh and the interrupted step must not carry on into the second callback.
        run(sequence);
    };
    run(sequence);
    stepFrames(1 + 8, kExactFrame);
    // The stopped run went no further; the new one waits for its own time.
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
    stepFrames(1 + 8, kExactFrame);
    EXPECT_EQ(receiver->calls, 102);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionManagerTest, NodeWhoseActionsAreStoppedInsideItsCallbackIsFreedOnlyAfterTheStep) {
    bool freed = false;
    auto* doomed = new TrackedNode(&freed);  // the test is its only owner, like a parent
    bool aliveAfterRemoval = false;
    receiver->onCall = [&] {
        // After these two lines neither the running action nor the test keeps the node, so the
        // manager has to hold it until the current step is over.
        manager->removeAllActionsFromTarget(doomed);
        doomed->release();
        aliveAfterRemoval = !freed;
        doomed->setPosition(Vec2(1.f, 1.f));  // still a valid node
    };
    // The long delay at the end leaves the sequence unfinished when the callback runs, so the
    // removal hits an action in mid-run.
    run(Sequence::create(MoveBy::create(0.125f, Vec2(3.f, 0.f)),
                         CallFunc::create(receiver, callfunc_sel(Receiver::hit)), DelayTime::create(1.f), nullptr),
        doomed);
    AutoreleasePool::getInstance()->clear();
    ASSERT_GE(stepUntilIdle(kExactFrame, doomed), 0);
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(freed);
    EXPECT_EQ(receiver->calls, 1);
}

TEST_F(ActionManagerTest, RunningActionKeepsItsNodeAlive) {
    bool freed = false;
    auto* held = new TrackedNode(&freed);
    run(MoveBy::create(0.125f, Vec2(1.f, 0.f)), held);
    held->release();
    AutoreleasePool::getInstance()->clear();
    EXPECT_FALSE(freed);
    // After eight updates 7/64 s have passed and the move is still running; the ninth reaches
    // 0.125 s, ends it and lets the node go.
    stepFrames(8, kExactFrame);
    EXPECT_FALSE(freed);
    manager->update(kExactFrame);
    EXPECT_TRUE(freed);
}

TEST_F(ActionManagerTest, CallbackMayStopActionsOfNodesBeforeAndAfterIt) {
    Node* before = Node::create();
    Node* after = Node::create();
    int beforeCalls = 0;
    int afterCalls = 0;
    // Takes a pointer and captures it by value, because the callback outlives this lambda's own
    // parameter.
    auto countingForever = [](int* calls) {
        return RepeatForever::create(
            Sequence::create(DelayTime::create(kExactFrame), CallFunc::create([calls] { ++*calls; }), nullptr));
    };
    run(countingForever(&beforeCalls), before);
    // Added between the two counting actions, so the update meets actions removed on either side
    // of the one it is stepping.
    run(CallFunc::create([&] {
            manager->removeAllActionsFromTarget(before);
            manager->removeAllActionsFromTarget(after);
        }),
        node);
    run(countingForever(&afterCalls), after);
    manager->update(kExactFrame);  // first ticks: nothing due yet
    stepFrames(5, kExactFrame);
    EXPECT_EQ(beforeCalls, 0);
    EXPECT_EQ(afterCalls, 0);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(before), 0u);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(after), 0u);
}

TEST_F(ActionManagerTest, RemovingAnEarlierActionWhileSteppingSkipsNoLaterOne) {
    int laterCalls = 0;
    Action* earlier = run(DelayTime::create(10.f));
    // Taking out the first entry moves the later ones down by one; a loop that simply went on to
    // the next index would miss the last action.
    run(CallFunc::create([&] { manager->removeAction(earlier); }));
    run(CallFunc::create([&] { ++laterCalls; }));
    manager->update(kExactFrame);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionManagerTest, ActionsAddedDuringAnUpdateAreSteppedFromTheNextOne) {
    Node* other = Node::create();
    int sameNodeCalls = 0;
    int otherNodeCalls = 0;
    run(CallFunc::create([&] {
        run(CallFunc::create([&] { ++sameNodeCalls; }));
        run(CallFunc::create([&] { ++otherNodeCalls; }), other);
    }));
    manager->update(kExactFrame);
    EXPECT_EQ(sameNodeCalls, 0);
    EXPECT_EQ(otherNodeCalls, 0);
    // The outer callback has ended and gone; the one counted is the action it added, still waiting
    // for its first step.
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
    manager->update(kExactFrame);
    EXPECT_EQ(sameNodeCalls, 1);
    EXPECT_EQ(otherNodeCalls, 1);
}

TEST_F(ActionManagerTest, CallbackMayRemoveEveryAction) {
    bool freed = false;
    auto* other = new TrackedNode(&freed);
    run(delayedCallback(10.f), other);
    other->release();
    run(CallFunc::create([&] { manager->removeAllActions(); }));
    // Added after the removing callback and due on the same update, so a count of 0 shows that the
    // update did not go on to it.
    run(delayedCallback(0.f));
    AutoreleasePool::getInstance()->clear();
    manager->update(kExactFrame);
    // No clearing of the pool in between: once its action is dropped, nothing else may hold the
    // node.
    EXPECT_TRUE(freed);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(ActionManagerTest, PausingOneTargetHoldsOnlyItsActions) {
    Node* other = Node::create();
    node->setPosition(Vec2());
    other->setPosition(Vec2());
    run(MoveBy::create(0.25f, Vec2(8.f, 0.f)));
    run(MoveBy::create(0.25f, Vec2(8.f, 0.f)), other);
    // Nine updates are 8/64 s, half of the move, so the node is held at 4.
    stepFrames(1 + 8, kExactFrame);
    manager->pauseTarget(node);
    EXPECT_TRUE(manager->isTargetPaused(node));
    EXPECT_FALSE(manager->isTargetPaused(other));
    stepFrames(100, kExactFrame);
    EXPECT_EQ(node->getPosition(), Vec2(4.f, 0.f));
    EXPECT_EQ(other->getPosition(), Vec2(8.f, 0.f));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
    manager->resumeTarget(node);
    EXPECT_FALSE(manager->isTargetPaused(node));
    // Four frames are a quarter of the move, from 4 to 6. Resuming continues the old run and does
    // not spend another first frame at time zero.
    stepFrames(4, kExactFrame);  // it goes on from where it was held
    EXPECT_EQ(node->getPosition(), Vec2(6.f, 0.f));
    stepFrames(4, kExactFrame);
    EXPECT_EQ(node->getPosition(), Vec2(8.f, 0.f));
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionManagerTest, ActionAddedPausedWaitsForResume) {
    manager->addAction(delayedCallback(0.f), node, true);
    stepFrames(3, kExactFrame);
    EXPECT_EQ(receiver->calls, 0);
    // The false asks for no pause, but it does not lift the one already set on the node.
    manager->addAction(delayedCallback(0.f), node, false);  // the node stays paused
    stepFrames(3, kExactFrame);
    EXPECT_EQ(receiver->calls, 0);
    manager->resumeTarget(node);
    // Both delays are 0, so a single update after the resume makes both calls.
    manager->update(kExactFrame);
    EXPECT_EQ(receiver->calls, 2);
}

TEST_F(ActionManagerTest, CallbackPausingItsNodeHoldsTheNodesLaterActions) {
    // The pause has to take effect within the running update: the callback below is due on it but
    // must wait.
    run(CallFunc::create([&] { manager->pauseTarget(node); }));
    run(delayedCallback(0.f));
    manager->update(kExactFrame);
    EXPECT_EQ(receiver->calls, 0);
    manager->resumeTarget(node);
    manager->update(kExactFrame);
    EXPECT_EQ(receiver->calls, 1);
}

TEST_F(ActionManagerTest, RunningAnActionThatAlreadyRunsIsRefused) {
    // Set up before the refused runs so that it sees their message.
    LogCapture log;
    Action* action = run(DelayTime::create(1.f));
    run(action);
    // Another node makes no difference; the action stays with the one it was first run on.
    run(action, Node::create());
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
    EXPECT_TRUE(log.contains("ActionManager", "an action that is already running was run again; ignored"));
    // A null action or a null node adds nothing, so the count stays at 1.
    manager->addAction(nullptr, node, false);
    manager->addAction(DelayTime::create(1.f), nullptr, false);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 1u);
}

TEST_F(ActionManagerTest, UpdateCalledFromACallbackStepsNothingTwice) {
    node->setPosition(Vec2());
    // If the nested call stepped anything, its whole second would finish the 0.25 s move at once.
    run(CallFunc::create([&] { manager->update(1.f); }));
    run(MoveBy::create(0.25f, Vec2(4.f, 0.f)));
    manager->update(kExactFrame);
    manager->update(kExactFrame);
    // The first update is time zero and the second passes 1/64 s, a sixteenth of the move: 4 / 16
    // = 0.25.
    EXPECT_EQ(node->getPosition(), Vec2(0.25f, 0.f));
}

TEST_F(ActionManagerTest, ManyNodesComingAndGoingKeepTheirOwnActions) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 200; ++i) {
        Node* n = Node::create();
        n->setPosition(Vec2());
        nodes.push_back(n);
        run(MoveBy::create(0.125f, Vec2(static_cast<float>(i), 0.f)), n);
    }
    for (int i = 0; i < 200; i += 2) manager->removeAllActionsFromTarget(nodes[i]);
    // Half of the nodes just emptied get a new move, so entries are removed and made again among
    // the ones that stay.
    for (int i = 0; i < 200; i += 4) run(MoveBy::create(0.125f, Vec2(1.f, 0.f)), nodes[i]);
    stepFrames(20, kExactFrame);
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // Node 4 was restarted and ends at 1, node 6 was stopped before its first step and stays
        // at 0, node 7 was left alone and ends at 7.
        const float expected = i % 4 == 0 ? 1.f : (i % 2 == 0 ? 0.f : static_cast<float>(i));
        EXPECT_EQ(nodes[i]->getPosition().x, expected);
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(nodes[i]), 0u);
    }
}

TEST_F(ActionManagerTest, ReleasingTheManagerReleasesEveryRunningActionAndNode) {
    bool freed = false;
    auto* held = new TrackedNode(&freed);
    bool receiverFreed = false;
    auto* callee = new Receiver(&receiverFreed);
    // A manager of the test's own, so that it can be released here without touching the fixture's.
    auto* own = new ActionManager();
    own->addAction(
        Sequence::create(DelayTime::create(1.f), CallFunc::create(callee, callfunc_sel(Receiver::hit)), nullptr), held,
        false);
    held->release();
    callee->release();
    // Leaves the manager as the one holder: it keeps the node and the sequence, and the sequence
    // keeps the callback's target. Releasing it must therefore free both.
    AutoreleasePool::getInstance()->clear();
    own->release();
    EXPECT_TRUE(freed);
    EXPECT_TRUE(receiverFreed);
}

}  // namespace
