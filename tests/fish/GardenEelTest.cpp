// The garden eel: its place in the sand, a move that does nothing, the
// breeding show's timeline, its reset mid-show, and a second show refused.
#include <cmath>

#include "SwimFixture.h"
#include "engine/ActionInstant.h"

namespace fishtest {
namespace {

using Vec2 = engine::Vec2;

// Puts a species 73 fish through its idle state and the show that specialPairBoxExecute starts,
// then reads the outcome off its sprite: place, flip, visibility, frame and tagged actions. The
// show holds a lock from its start until it ends or is reset, and under that lock the idle
// animation cannot start. The timed tests start something, move the clock with stepFrames and then
// look.
class GardenEelTest : public SwimTest {
protected:
    // A failed make is handed back as null, so the caller's ASSERT_NE reports it instead of a
    // crash here. The fixed x of 300 makes any later change of place visible.
    Fish* makeEel(int rank = 0) {
        Fish* eel = make(73, rank);
        if (eel) eel->getSprite()->setPosition(300, eel->getMoveMinY());
        return eel;
    }
    bool shows(Fish* eel, int index) {
        const std::string stem = eel->getRank() == 0 ? "gardeneel_" : "gardeneel_r_";
        return eel->getSprite()->isFrameDisplayed(frame(stem + std::to_string(index) + ".png"));
    }
    // The action keeps a reference to the caller's variable, so that variable must outlive every
    // frame in which the action can still fire.
    engine::CallFunc* counter(int& calls) {
        return engine::CallFunc::create([&calls] { ++calls; });
    }
};

TEST_F(GardenEelTest, AnEelStartsNearTheCentreFacingEitherWayAndStaysInsideTheWindow) {
    int facingRight = 0;
    // Fixed seeds make the forty starts repeatable. An eel that always faced one way would give 0
    // or 40 here, which the limits of 6 to 34 after the loop rule out.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        Fish* eel = make(73);
        ASSERT_NE(eel, nullptr);
        engine::Sprite* sprite = eel->getSprite();
        if (sprite->isFlipX()) ++facingRight;
        EXPECT_LT(std::fabs(sprite->getPositionX() - 480.f), 400.f);
        EXPECT_EQ(sprite->getPositionY(), eel->getMoveMinY());
        // Its later places keep the whole eel in the window and in the sand band.
        const float sand = 40.f;
        const engine::Size content = sprite->getContentSize();
        eel->setRandomPosition();
        EXPECT_GE(sprite->getPositionX(), std::trunc(content.width * 0.5f));
        EXPECT_LE(sprite->getPositionX(), std::trunc(960.f - content.width * 0.5f));
        // With a half height of 50 and 40 of sand, y may run from 50 to 89.
        const float half = sprite->getBoundingBox().size.height * 0.5f;
        EXPECT_GE(sprite->getPositionY(), half);
        EXPECT_LE(sprite->getPositionY(), half + sand - 1.f);
    }
    EXPECT_GT(facingRight, 5);
    EXPECT_LT(facingRight, 35);
}

TEST_F(GardenEelTest, MoveNeverMovesIt) {
    Fish* eel = makeEel();
    ASSERT_NE(eel, nullptr);
    for (int i = 0; i < 5; ++i) eel->move();
    eel->knock(Vec2(100, 100));
    stepFrames(1, 0.f);
    stepFrames(3, 10.f);
    EXPECT_EQ(eel->getSprite()->getPosition(), Vec2(300, eel->getMoveMinY()));
    EXPECT_EQ(eel->getSprite()->getActionByTag(Fish::kSwimTag), nullptr);
}

TEST_F(GardenEelTest, TheShowSinksJumpsBesideThePointAndRises) {
    Fish* eel = makeEel();
    ASSERT_NE(eel, nullptr);
    engine::Sprite* sprite = eel->getSprite();
    const engine::Size content = sprite->getContentSize();
    eel->startSwimAnimation();
    int calls = 0;
    eel->specialPairBoxExecute(true, Vec2(500, 50), counter(calls));
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_EQ(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr) << "the idle animation stops";
    ASSERT_NE(sprite->getActionByTag(Fish::kPairShowTag), nullptr);
    // Locked: no idle animation comes back while the show runs.
    eel->startSwimAnimation();
    EXPECT_EQ(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr);
    struct Moment {
        float at;  // seconds into the show
        bool visible;
        int frame;  // -1: not checked
        bool moved;
    };
    // With true the eel faces right and its new place is half a picture left of the point. The
    // point's own height of 50 plays no part: y is half the picture's height.
    const Vec2 target(500 - content.width * 0.5f, content.height * 0.5f);
    // The moments bracket the jump: at 3.5 the eel is hidden and not yet at the target, by 3.7 it
    // is visible there. The checked frames go 5, 6, 8 on the way down and 8, 6, 5 on the way up.
    const Moment moments[] = {
        {0.1f, true, 5, false}, {0.7f, true, 6, false}, {1.9f, true, 8, false}, {2.5f, false, -1, false},
        {3.5f, false, -1, false}, {3.7f, true, 8, true}, {4.9f, true, 6, true}, {5.9f, true, 5, true},
    };
    stepFrames(1, 0.f);
    float clock = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Only the difference is stepped, so from 0.7 to 1.9 a single frame of 1.2 seconds passes
        // and the show must cope with long frames.
        stepFrames(1, m.at - clock);
        clock = m.at;
        EXPECT_EQ(sprite->isVisible(), m.visible);
        if (m.frame >= 0) {
            EXPECT_TRUE(shows(eel, m.frame));
        }
        EXPECT_EQ(sprite->getPosition() == target, m.moved);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr);
    }
    // The end lies between 5.9, where the callback has not run yet, and 6.05, where it has.
    stepFrames(1, 6.05f - clock);
    EXPECT_EQ(calls, 1) << "the callback at the end";
    EXPECT_EQ(sprite->getActionByTag(Fish::kPairShowTag), nullptr);
    EXPECT_NE(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr) << "idle again";
    EXPECT_EQ(sprite->getPosition(), target);
    stepFrames(10, 1.f);
    EXPECT_EQ(calls, 1);
}

TEST_F(GardenEelTest, TheOtherEelRisesRightOfThePointFacingLeft) {
    Fish* eel = makeEel(1);
    ASSERT_NE(eel, nullptr);
    engine::Sprite* sprite = eel->getSprite();
    // The eel's first facing is random, so it is flipped by hand; the cleared flip below is then
    // the work of the show.
    sprite->setFlipX(true);
    eel->specialPairBoxExecute(false, Vec2(500, 50), nullptr);
    EXPECT_FALSE(sprite->isFlipX());
    stepFrames(1, 0.f);
    stepFrames(1, 0.1f);
    EXPECT_TRUE(shows(eel, 5)) << "ranks other than 0 use the rare frames";
    stepFrames(1, 6.f);
    const engine::Size content = sprite->getContentSize();
    EXPECT_EQ(sprite->getPosition(), Vec2(500 + content.width * 0.5f, content.height * 0.5f));
    EXPECT_NE(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr);
}

TEST_F(GardenEelTest, StopSwimResetsTheShowWithoutItsCallback) {
    // The three times catch the eel visible before the jump, hidden, and visible again at its new
    // place.
    for (float at : {1.f, 3.f, 4.f}) {
        SCOPED_TRACE(at);
        Fish* eel = makeEel();
        ASSERT_NE(eel, nullptr);
        engine::Sprite* sprite = eel->getSprite();
        int calls = 0;
        eel->specialPairBoxExecute(true, Vec2(600, 80), counter(calls));
        stepFrames(1, 0.f);
        stepFrames(1, at);
        const float x = sprite->getPositionX();
        // Moving y away by hand proves that stopSwim itself puts the height back.
        sprite->setPositionY(123);
        eel->stopSwim();
        EXPECT_EQ(sprite->getActionByTag(Fish::kPairShowTag), nullptr);
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_EQ(sprite->getPositionY(), eel->getMoveMinY());
        EXPECT_EQ(sprite->getPositionX(), x) << "x stays where the show left it";
        EXPECT_TRUE(shows(eel, 0));
        EXPECT_NE(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr) << "idle again";
        stepFrames(10, 1.f);
        EXPECT_EQ(calls, 0);
        // Idle, stopSwim does nothing.
        engine::Action* idle = sprite->getActionByTag(Fish::kSwimAnimationTag);
        eel->stopSwim();
        EXPECT_EQ(sprite->getActionByTag(Fish::kSwimAnimationTag), idle);
    }
}

TEST_F(GardenEelTest, ASecondShowWhileOneRunsIsRefusedAndItsCallerToldAtOnce) {
    Fish* eel = makeEel();
    ASSERT_NE(eel, nullptr);
    engine::Sprite* sprite = eel->getSprite();
    int first = 0, second = 0;
    eel->specialPairBoxExecute(true, Vec2(500, 50), counter(first));
    engine::Action* show = sprite->getActionByTag(Fish::kPairShowTag);
    // The second call asks for the opposite side, so had it been accepted the flip would be
    // cleared and another action would sit under the tag.
    eel->specialPairBoxExecute(false, Vec2(100, 50), counter(second));
    EXPECT_EQ(sprite->getActionByTag(Fish::kPairShowTag), show);
    EXPECT_TRUE(sprite->isFlipX());
    // The refused caller is not left waiting for an end that never comes.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    stepFrames(1, 0.f);
    stepFrames(14, 0.5f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1) << "told once only";
    // Once it is over, a new show may start.
    eel->specialPairBoxExecute(false, Vec2(100, 50), counter(second));
    EXPECT_NE(sprite->getActionByTag(Fish::kPairShowTag), nullptr);
}

TEST_F(GardenEelTest, APausedShowKeepsTheLockUntilTheReset) {
    Fish* eel = makeEel();
    ASSERT_NE(eel, nullptr);
    engine::Sprite* sprite = eel->getSprite();
    eel->specialPairBoxExecute(true, Vec2(500, 50), nullptr);
    stepFrames(1, 0.f);
    stepFrames(1, 1.f);
    // Pausing takes the show's actions away but not its lock, so resuming starts nothing and the
    // eel has no action at all until a reset.
    eel->pauseAnimation();
    eel->resumeAnimation();
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "still locked: no idle animation";
    // Placing the eel anew ends the show first.
    eel->setRandomPosition();
    EXPECT_NE(sprite->getActionByTag(Fish::kSwimAnimationTag), nullptr);
    EXPECT_TRUE(sprite->isVisible());
}

}  // namespace
}  // namespace fishtest
