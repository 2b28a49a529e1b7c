/*
 * Runs actions on nodes through the director's frame loop and checks where they end, when they
 * wait and what removal does to them. The fixture starts a scene first, and child() puts a node
 * into it, so an action added to that node begins with the next frames. Frames also drain the
 * pool, so nodes kept outside the scene are retained by the tests.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

using core_test::kFrame;
using engine::Node;

// Actions driven through the director's frame loop on nodes of a running scene.
class SceneActionsTest : public core_test::DirectorFixture {
protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        scene = engine::Scene::create();
        director->runWithScene(scene);
        // A scene asked for takes effect at the next draw. Without this one, nodes added in a test
        // would sit in a scene that is not running yet.
        director->drawScene();
    }

    Node* child() {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }

    engine::Scene* scene = nullptr;
};

class Done : public engine::Ref {
public:
    void finished() { ++calls; }
    int calls = 0;
};

TEST_F(SceneActionsTest, SequenceOfScaleAndCallbackEndsExactlyOnTheTarget) {
    // The frame loop below is capped at 120 frames, about 2 s, so an action that does not end
    // fails the test instead of hanging it.
    Node* node = child();
    node->setScale(0.3f);
    Done done;
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.7f, 1.7f),
                                             engine::CallFunc::create(&done, callfunc_sel(Done::finished)), nullptr));
    // 1/60 s frames do not add up to 0.7 s exactly.
    for (int frame = 0; frame < 120 && node->getNumberOfRunningActions() > 0; ++frame) {
        director->mainLoop(1.f / 60.f);
        if (done.calls == 0) {
            EXPECT_LT(node->getScale(), 1.7f);
        }
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Compared exactly: the action has to set its target value at the end, as a value added up
    // from steps could miss it by a rounding error.
    EXPECT_EQ(node->getScaleX(), 1.7f);
    EXPECT_EQ(node->getScaleY(), 1.7f);
    EXPECT_EQ(done.calls, 1);
    frames(10, kFrame);
    EXPECT_EQ(done.calls, 1);
}

TEST_F(SceneActionsTest, PausedParentWaitsWhileItsChildsFadeRuns) {
    Node* parent = child();
    Node* faded = Node::create();
    parent->addChild(faded);
    parent->runAction(engine::MoveBy::create(0.5f, engine::Vec2(10, 0)));
    faded->runAction(engine::FadeOut::create(0.5f));
    // Pausing affects this node alone. Its child goes on, and 40 frames of 1/64 s (0.625 s) are
    // enough for the fade of 0.5 s.
    parent->pauseSchedulerAndActions();
    frames(40, kFrame);
    EXPECT_EQ(faded->getOpacity(), 0);
    EXPECT_FLOAT_EQ(parent->getPositionX(), 0.f);

    parent->resumeSchedulerAndActions();
    frames(40, kFrame);
    EXPECT_FLOAT_EQ(parent->getPositionX(), 10.f);
}

TEST_F(SceneActionsTest, NodeEnteredByHandRunsItsActionsWithoutAParent) {
    Node* loose = Node::create();
    loose->retain();
    Node* idle = Node::create();
    idle->retain();
    // Entering is what lets a node's actions run, with or without a parent. The 20 frames below
    // make 0.3125 s, longer than the move.
    loose->onEnter();
    loose->runAction(engine::MoveTo::create(0.25f, engine::Vec2(5, 5)));
    idle->runAction(engine::MoveTo::create(0.25f, engine::Vec2(5, 5)));
    frames(20, kFrame);
    EXPECT_EQ(loose->getPosition(), engine::Vec2(5, 5));
    EXPECT_EQ(idle->getPosition(), engine::Vec2(0, 0));  // never entered: waits
    loose->onExit();
    loose->release();
    // The action of this node is still waiting, so it is dropped before the node is released.
    idle->cleanup();
    idle->release();
}

TEST_F(SceneActionsTest, RemovalWithCleanupStopsActionsWithoutItTheyResumeUnderTheNextParent) {
    Node* stopped = child();
    Node* moved = child();
    moved->retain();
    stopped->runAction(engine::MoveBy::create(1.f, engine::Vec2(64, 0)));
    moved->runAction(engine::MoveBy::create(1.f, engine::Vec2(64, 0)));
    frames(1, kFrame);

    stopped->retain();
    stopped->removeFromParentAndCleanup(true);
    // Without cleanup the action stays with the node and waits, its progress kept.
    moved->removeFromParentAndCleanup(false);
    EXPECT_EQ(stopped->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(moved->getNumberOfRunningActions(), 1u);
    frames(16, kFrame);
    const float heldAt = moved->getPositionX();
    // The move covers 64 units in 1 s, which is one unit per frame. Staying below 1 shows that the
    // 16 frames outside the tree did not count.
    EXPECT_LT(heldAt, 1.f);

    scene->addChild(moved);
    frames(16, kFrame);
    // Sixteen frames back in the scene add 16 units to the held position, so the move goes on from
    // there and does not jump ahead.
    EXPECT_FLOAT_EQ(moved->getPositionX(), heldAt + 16.f);
    stopped->release();
    moved->release();
}

}  // namespace
