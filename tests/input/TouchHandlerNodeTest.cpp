/*
 * Checks how the touch dispatcher treats a node that registers itself in onEnter and has no code
 * to unregister: once the node has left the tree, while its own touch is still being dispatched,
 * and while another scene covers it. The sprite writes its callbacks to the fixture's log and
 * counts its living instances in the fixture's counter. The tests drive touches through the
 * dispatcher, then compare both, so a stale registration shows up as an extra log entry and a
 * leftover reference as a count above 0. Taking the log also empties it, so a later check sees new
 * calls alone.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/draw/Sprite.h"

using engine::Touch;
using input_test::CallLog;

namespace {

// A sprite that takes its own touches the way the game's buttons do: it
// registers when it enters the tree and relies on the engine for the rest
// (no onExit of its own).
class SelfRegisteringSprite : public engine::Sprite, public engine::TargetedTouchDelegate {
public:
    static SelfRegisteringSprite* make(const std::string& name, CallLog* log, int* alive) {
        auto* sprite = new SelfRegisteringSprite(name, log, alive);
        sprite->init();
        sprite->autorelease();
        return sprite;
    }
    ~SelfRegisteringSprite() override { --*_alive; }

    void onEnter() override {
        engine::Sprite::onEnter();
        // The last argument makes the sprite swallow the touches it claims, so a sprite registered
        // behind it gets no began for the same touch.
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -2, true);
    }
    // record() returns void, so the comma expression supplies the true that claims the touch; the
    // ended call depends on that claim.
    bool onTouchBegan(Touch*) override { return record("began"), true; }
    void onTouchEnded(Touch* touch) override {
        // Logged before the callback runs, because the callback may take this sprite out of the
        // tree.
        record("ended");
        if (ended) ended(touch);
    }

    std::function<void(Touch*)> ended;

private:
    SelfRegisteringSprite(std::string name, CallLog* log, int* alive) : _name(std::move(name)), _log(log), _alive(alive) {
        ++*_alive;
    }
    void record(const char* phase) { _log->push_back(_name + ":" + phase); }

    std::string _name;
    // Both pointers are borrowed from the fixture and must outlive the sprite, whose destructor
    // still writes to the counter.
    CallLog* _log;
    int* _alive;
};

class TouchHandlerNodeTest : public input_test::DirectorFixture {
protected:
    CallLog take() {
        CallLog taken;
        taken.swap(log);
        return taken;
    }
    CallLog log;
    int alive = 0;
};

TEST_F(TouchHandlerNodeTest, LeavingTheTreeUnregistersAndFreesIt) {
    SelfRegisteringSprite* button = SelfRegisteringSprite::make("button", &log, &alive);
    scene->addChild(button);
    frame();
    touches()->tap(1, 1);
    EXPECT_EQ(take(), (CallLog{"button:began", "button:ended"}));

    button->removeFromParent();
    EXPECT_FALSE(touches()->isRegistered(button));
    // The count can only be 0 here if the autorelease reference has gone too, so a frame has to
    // run between make() and the removal.
    EXPECT_EQ(alive, 0) << "the dispatcher must not keep a node that left the tree";
    touches()->tap(1, 1);
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchHandlerNodeTest, ButtonOfABoardRemovedDuringTheTouchIsAskedNothingMoreAndFreedAfterIt) {
    auto* board = engine::Node::create();
    SelfRegisteringSprite* close = SelfRegisteringSprite::make("close", &log, &alive);
    SelfRegisteringSprite* other = SelfRegisteringSprite::make("other", &log, &alive);
    board->addChild(other);
    board->addChild(close);  // newer: asked first
    scene->addChild(board);
    frame();
    // No count can be -1, so the 2 expected later also proves that the callback ran.
    int aliveWhenEnded = -1;
    close->ended = [&](Touch*) {
        board->removeFromParent();
        aliveWhenEnded = alive;
    };
    // "close" swallows the touch; a claim for "other" too means it would get
    // the end after "close" if it were still asked.
    touches()->injectTouchBegan(5, 1, 1);
    Touch* touch = touches()->findTouch(5);
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touches()->claimTouch(other, touch));
    touches()->injectTouchEnded(5, 1, 1);

    EXPECT_EQ(take(), (CallLog{"close:began", "close:ended"}));
    EXPECT_EQ(aliveWhenEnded, 2) << "kept alive until the dispatch ends";
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(touches()->getHandlerCount(), 0u);
}

TEST_F(TouchHandlerNodeTest, CoveredSceneTakesNoTouchesUntilRevealed) {
    SelfRegisteringSprite* button = SelfRegisteringSprite::make("button", &log, &alive);
    scene->addChild(button);
    frame();
    director()->pushScene(engine::Scene::create());
    frame();
    touches()->tap(1, 1);
    EXPECT_TRUE(take().empty());

    director()->popScene();
    frame();
    touches()->tap(1, 1);
    EXPECT_EQ(take(), (CallLog{"button:began", "button:ended"}));
    EXPECT_EQ(touches()->getHandlerCount(), 1u) << "registered once, by its own onEnter";
}

}  // namespace
