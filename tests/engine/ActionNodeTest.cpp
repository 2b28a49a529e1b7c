// Actions run through nodes and the director's frame loop.
#include <gtest/gtest.h>

#include <functional>

#include "ActionTestSupport.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace {

using namespace engine;
using action_test::kExactFrame;
using action_test::Receiver;
using action_test::TrackedNode;

// Nodes hang under a parent that was entered by hand, so they run without any scene, and callbacks
// report to one receiver whose call count shows whether and how often they ran. The director is
// reset before and after each test because it is a singleton shared by all of them.
class ActionNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->resetForTests();
        parent = Node::create();
        parent->retain();
        parent->onEnter();  // entered by hand: its children run
        receiver = new Receiver();
    }
    void TearDown() override {
        receiver->release();
        // Undoes the onEnter made by hand; it has to come before release, which may free the
        // parent.
        parent->onExit();
        parent->cleanup();
        parent->release();
        Director::getInstance()->resetForTests();
    }

    // A child of the running parent, which holds the only reference to it.
    TrackedNode* addTrackedChild(bool* freed) {
        // The node is born with one reference and addChild takes another; releasing the first
        // leaves the parent as sole owner, so removing the child can free it.
        auto* child = new TrackedNode(freed);
        parent->addChild(child);
        child->release();
        return child;
    }
    void frames(int count, float dt = kExactFrame) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(dt);
    }
    CallFunc* callback() { return CallFunc::create(receiver, callfunc_sel(Receiver::hit)); }

    Node* parent = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(ActionNodeTest, FrameLoopRunsANodesActionToItsExactEnd) {
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(Sequence::create(ScaleTo::create(0.3f, 1.7f), callback(), nullptr));
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    // 40 frames of 1/60 s are about 0.67 s, well past the 0.3 s duration. Neither number is exact
    // in binary, yet the final scale must equal 1.7 exactly and the callback must run once.
    frames(40, 1.f / 60.f);
    EXPECT_EQ(child->getScaleX(), 1.7f);
    EXPECT_EQ(child->getScaleY(), 1.7f);
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionNodeTest, StopAllActionsCancelsAPendingCallback) {
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(Sequence::create(DelayTime::create(0.25f), callback(), nullptr));
    // 8 frames cover at most 0.125 s of the 0.25 s delay, so the callback is still pending when
    // the actions are stopped; the next 40 would have reached it.
    frames(8);
    child->stopAllActions();
    frames(40);
    EXPECT_EQ(receiver->calls, 0);
}

TEST_F(ActionNodeTest, NodeTagsFindAndStopTheFirstMatch) {
    Node* child = Node::create();
    parent->addChild(child);
    Action* first = child->runAction(DelayTime::create(1.f));
    first->setTag(4);
    Action* second = child->runAction(DelayTime::create(1.f));
    second->setTag(4);
    EXPECT_EQ(child->getActionByTag(4), first);
    // Both actions carry tag 4, and one stop takes away only the earlier one, so the same lookup
    // then finds the second.
    child->stopActionByTag(4);
    EXPECT_EQ(child->getActionByTag(4), second);
    child->stopAction(second);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionNodeTest, SwimLegRestartedFromItsOwnCallbackKeepsSwimming) {
    constexpr int kSwimTag = 2;
    Node* fish = Node::create();
    parent->addChild(fish);
    std::function<void()> swim = [&] {
        // On later calls this stops the very sequence whose callback is running, so the manager
        // must cope with an action being removed and replaced during its own step.
        fish->stopActionByTag(kSwimTag);
        Action* leg = Sequence::create(MoveBy::create(0.125f, Vec2(1.f, 0.f)), callback(), nullptr);
        leg->setTag(kSwimTag);
        fish->runAction(leg);
    };
    receiver->onCall = swim;
    swim();
    // With 9 frames a leg, the callbacks come in frames 9, 18, 27 and 36. Frame 37 is the fifth
    // leg's first step at t = 0, which adds no distance: x stays at 4 with one action running.
    frames(1 + 9 * 4);  // each leg: its first frame at t = 0, then 8 frames
    EXPECT_EQ(receiver->calls, 4);
    EXPECT_EQ(fish->getPosition(), Vec2(4.f, 0.f));
    EXPECT_EQ(fish->getNumberOfRunningActions(), 1u);
    EXPECT_NE(fish->getActionByTag(kSwimTag), nullptr);
}

TEST_F(ActionNodeTest, CallbackRemovingItsNodeFromTheParentFreesItOnlyAfterTheStep) {
    bool freed = false;
    TrackedNode* child = addTrackedChild(&freed);
    bool aliveInCallback = false;
    receiver->onCall = [&] {
        // This drops the parent's reference, the only one the test arranged. The node must still
        // outlive the callback, since the next lines use it.
        child->removeFromParentAndCleanup(true);
        aliveInCallback = !freed && child->getParent() == nullptr;
        child->setPosition(Vec2(9.f, 9.f));
    };
    child->runAction(
        Sequence::create(DelayTime::create(0.125f), callback(), MoveBy::create(1.f, Vec2(5.f, 0.f)), nullptr));
    // One starting frame plus 8 of 1/64 s reach the end of the 0.125 s delay, so the removal
    // happens in the last frame and the node is gone once that frame is over.
    frames(1 + 8);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(freed);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(receiver->calls, 1);
}

TEST_F(ActionNodeTest, RemoveSelfTakesTheNodeAwayAndEndsItsSequence) {
    bool freed = false;
    TrackedNode* child = addTrackedChild(&freed);
    child->runAction(Sequence::create(FadeOut::create(0.125f), RemoveSelf::create(), callback(), nullptr));
    // The fade ends in the ninth frame, and the removal follows in that same frame. The callback
    // behind it must not run, although it needs no time of its own.
    frames(1 + 8);
    EXPECT_TRUE(freed);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(receiver->calls, 0);  // the sequence stopped with its node
}

TEST_F(ActionNodeTest, CallbackWhoseTargetEveryoneReleasedStillRunsSafely) {
    bool freed = false;
    auto* layer = new Receiver(&freed);
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(
        Sequence::create(DelayTime::create(0.125f), CallFunc::create(layer, callfunc_sel(Receiver::hit)), nullptr));
    // From here the action's reference alone keeps the receiver alive, which is why onCall can
    // still be set after three frames.
    layer->release();
    frames(3);
    EXPECT_FALSE(freed);
    int calls = 0;
    // The count is copied out during the call because the receiver is freed when its sequence ends
    // and cannot be read afterwards.
    layer->onCall = [&] { calls = layer->calls; };
    frames(8);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(freed);
}

TEST_F(ActionNodeTest, PausingOneNodeHoldsItsActionsAndNotItsSiblings) {
    Node* held = Node::create();
    Node* sibling = Node::create();
    parent->addChild(held);
    parent->addChild(sibling);
    held->runAction(MoveBy::create(0.25f, Vec2(8.f, 0.f)));
    sibling->runAction(MoveBy::create(0.25f, Vec2(8.f, 0.f)));
    // After the starting frame, 8 frames give 0.125 s, half of the duration, so both nodes stand
    // at x = 4.
    frames(1 + 8);
    held->pauseSchedulerAndActions();
    frames(20);
    EXPECT_EQ(held->getPosition(), Vec2(4.f, 0.f));
    EXPECT_EQ(sibling->getPosition(), Vec2(8.f, 0.f));
    held->resumeSchedulerAndActions();
    // 8 frames are enough here: the held move keeps its elapsed time and needs no second starting
    // frame.
    frames(8);
    EXPECT_EQ(held->getPosition(), Vec2(8.f, 0.f));
}

TEST_F(ActionNodeTest, NodePausedByHandHoldsActionsStartedLater) {
    Node* held = Node::create();
    parent->addChild(held);
    held->pauseSchedulerAndActions();
    held->runAction(MoveBy::create(0.25f, Vec2(8.f, 0.f)));
    frames(20);
    EXPECT_EQ(held->getPosition(), Vec2(0.f, 0.f));
    held->resumeSchedulerAndActions();
    // Unlike a move paused midway, this one never took its first step, so it needs the starting
    // frame and then 16 frames for 0.25 s.
    frames(1 + 16);
    EXPECT_EQ(held->getPosition(), Vec2(8.f, 0.f));
}

TEST_F(ActionNodeTest, ActionsOfANodeOutsideTheTreeWaitUntilItEnters) {
    Node* loose = Node::create();
    // The frames below drain the autorelease pool, and no parent owns the node yet, so the test
    // must hold it.
    loose->retain();
    loose->runAction(callback());
    frames(3);
    EXPECT_EQ(receiver->calls, 0);
    parent->addChild(loose);
    frames(1);
    EXPECT_EQ(receiver->calls, 1);
    loose->release();
}

TEST_F(ActionNodeTest, PausedDirectorStepsNoAction) {
    Node* child = Node::create();
    parent->addChild(child);
    child->runAction(MoveBy::create(0.25f, Vec2(8.f, 0.f)));
    frames(1 + 8);
    // The pause comes at the halfway point, x = 4. The 20 frames after it would finish the move if
    // they counted, and 8 more after resume do finish it.
    Director::getInstance()->pause();
    frames(20);
    EXPECT_EQ(child->getPosition(), Vec2(4.f, 0.f));
    Director::getInstance()->resume();
    frames(8);
    EXPECT_EQ(child->getPosition(), Vec2(8.f, 0.f));
}

}  // namespace
