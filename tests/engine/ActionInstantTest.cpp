/*
 * Steps zero-duration actions, visibility changes and callbacks, through an action manager and
 * checks that they act on an update and not when they are added. Callbacks land in a
 * reference-counted Receiver, whose counters and onCall hook the tests read and whose flag tells
 * when it is destroyed. The lifetime tests depend on order: the test drops its own reference and
 * clears the autorelease pool first, so that what still keeps the Receiver alive is the running
 * action.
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

using ActionInstantTest = ActionManagerFixture;

struct VisibilityCase {
    std::string name;
    std::function<ActionInstant*()> make;
    bool visibleBefore;
    bool visibleAfter;
};

TEST_F(ActionInstantTest, VisibilityActionsApplyOnTheirOnlyStep) {
    const std::vector<VisibilityCase> cases = {
        {"Show", [] { return Show::create(); }, false, true},
        {"Show when shown", [] { return Show::create(); }, true, true},
        {"Hide", [] { return Hide::create(); }, true, false},
        {"Hide when hidden", [] { return Hide::create(); }, false, false},
        {"ToggleVisibility on", [] { return ToggleVisibility::create(); }, false, true},
        {"ToggleVisibility off", [] { return ToggleVisibility::create(); }, true, false},
        {"clone of Hide", [] { return Hide::create()->clone(); }, true, false},
    };
    for (const VisibilityCase& c : cases) {
        SCOPED_TRACE(c.name);
        node->setVisible(c.visibleBefore);
        ActionInstant* action = c.make();
        EXPECT_EQ(action->getDuration(), 0.f);
        run(action);
        // Rows whose before and after values differ catch an action that is applied as soon as it
        // is added.
        EXPECT_EQ(node->isVisible(), c.visibleBefore) << "applied before its step";
        manager->update(kExactFrame);
        EXPECT_EQ(node->isVisible(), c.visibleAfter);
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
    }
}

TEST_F(ActionInstantTest, CallFuncNPassesTheNodeThatRunsIt) {
    auto* receiver = new Receiver();
    Node* other = Node::create();
    // The delay needs more than the first update, so this call comes after the direct one on the
    // other node: nodes[0] is other although its action was added second.
    run(Sequence::create(DelayTime::create(0.125f), CallFuncN::create(receiver, callfuncN_sel(Receiver::hitNode)),
                         nullptr));
    run(CallFuncN::create(receiver, callfuncN_sel(Receiver::hitNode)), other);
    ASSERT_GE(stepUntilIdle(kExactFrame), 0);
    // An ASSERT, because the next lines index both entries.
    ASSERT_EQ(receiver->nodes.size(), 2u);
    EXPECT_EQ(receiver->nodes[0], other);
    EXPECT_EQ(receiver->nodes[1], node);
    receiver->release();
}

TEST_F(ActionInstantTest, FunctionCallbacksRunLikeMemberCallbacks) {
    int plain = 0;
    Node* seen = nullptr;
    // Both children take no time, so one update has to carry the sequence through the two of them.
    run(Sequence::create(CallFunc::create([&plain] { ++plain; }), CallFuncN::create([&seen](Node* n) { seen = n; }),
                         nullptr));
    manager->update(kExactFrame);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionInstantTest, CallbackWithoutTargetOrSelectorDoesNothing) {
    run(Sequence::create(CallFunc::create(nullptr, nullptr), CallFuncN::create(nullptr, nullptr), nullptr));
    manager->update(kExactFrame);
    EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(node), 0u);
}

TEST_F(ActionInstantTest, CallbackTargetReleasedByEveryoneElseStaysAliveAndIsCalled) {
    bool freed = false;
    auto* receiver = new Receiver(&freed);
    run(Sequence::create(DelayTime::create(0.25f), CallFunc::create(receiver, callfunc_sel(Receiver::hit)), nullptr));
    receiver->release();  // its owner lets go before the callback is due
    // Drops the pool's references to the actions; from here the receiver lives through the
    // CallFunc inside the running sequence.
    AutoreleasePool::getInstance()->clear();
    ASSERT_FALSE(freed);
    int callsSeen = 0;
    // The count is copied out during the call, since the receiver may be gone by the time the test
    // could read it.
    receiver->onCall = [&] { callsSeen = receiver->calls; };
    ASSERT_GE(stepUntilIdle(kExactFrame), 0);
    EXPECT_EQ(callsSeen, 1);
    // Ended and dropped: nothing holds the target any more.
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(freed);
}

TEST_F(ActionInstantTest, CallbackMayReleaseTheLastOtherReferenceToItsOwnTarget) {
    bool freed = false;
    auto* receiver = new Receiver(&freed);
    bool aliveAfterRelease = false;
    receiver->onCall = [&] {
        receiver->release();  // the owner lets go from inside the call
        aliveAfterRelease = !freed;
        receiver->nodes.push_back(nullptr);  // and the object is still usable
    };
    run(CallFunc::create(receiver, callfunc_sel(Receiver::hit)));
    // Cleared before the update, so that the pool cannot be what keeps the receiver alive during
    // its call.
    AutoreleasePool::getInstance()->clear();
    manager->update(kExactFrame);
    EXPECT_TRUE(aliveAfterRelease);
    AutoreleasePool::getInstance()->clear();
    EXPECT_TRUE(freed);
}

TEST_F(ActionInstantTest, StoppedCallbackDropsItsTargetWithoutCallingIt) {
    bool freed = false;
    auto* receiver = new Receiver(&freed);
    run(Sequence::create(DelayTime::create(1.f), CallFunc::create(receiver, callfunc_sel(Receiver::hit)), nullptr));
    receiver->release();
    AutoreleasePool::getInstance()->clear();
    manager->update(kExactFrame);
    // The pool is not cleared again, so the removal itself must let go of the sequence, its
    // CallFunc and the receiver.
    manager->removeAllActionsFromTarget(node);
    EXPECT_TRUE(freed);
}

TEST_F(ActionInstantTest, CloneOfACallbackCallsTheSameTarget) {
    auto* receiver = new Receiver();
    CallFunc* original = CallFunc::create(receiver, callfunc_sel(Receiver::hit));
    CallFunc* copy = original->clone();
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->getTargetCallback(), receiver);
    run(original);
    // Run on a second node; both calls add to the one shared counter, which reaches 2.
    run(copy, Node::create());
    manager->update(kExactFrame);
    EXPECT_EQ(receiver->calls, 2);
    receiver->release();
}

}  // namespace
