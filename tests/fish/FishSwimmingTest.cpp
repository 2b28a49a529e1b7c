// Free swimming: speeds by speed type and hunger, chained legs that stay in
// the swim area and repeat under one seed, steering, the depth change of a
// fish that left the screen, taps on the glass, the scripted moves of food
// mode, and the touch and food areas.
#include <cmath>
#include <utility>

#include "SwimFixture.h"
#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace fishtest {
namespace {

using Vec2 = engine::Vec2;

// Hunger picks one of three bands: 75 and above, 11 to 74, and 10 and below. The table probes both
// sides of the limits, such as 30 at 75 against 20 at 74 for type 0.
TEST_F(SwimTest, SpeedFollowsTheSpeedTypeAndTheHungerBand) {
    struct Case {
        int speedType, hunger;
        float speed;
    };
    // Types 11, 12 and −1 give the same speeds as type 2 in the bands tried here: 18, 12 and 4.
    const Case cases[] = {
        {0, 100, 30}, {0, 75, 30}, {0, 74, 20}, {0, 11, 20}, {0, 10, 4}, {0, 0, 4},
        {1, 80, 24},  {1, 50, 16}, {1, 5, 4},   {2, 75, 18}, {2, 74, 12}, {2, 10, 4},
        {3, 90, 12},  {3, 30, 8},  {4, 90, 8},  {4, 30, 6},  {5, 75, 600}, {5, 74, 550},
        {5, 10, 4},   {6, 75, 300}, {6, 74, 200}, {6, 10, 100}, {7, 80, 18}, {7, 20, 12},
        {8, 80, 60},  {8, 20, 40}, {8, 1, 20},  {9, 75, 6},  {9, 11, 4},  {9, 10, 2},
        {10, 99, 200}, {10, 50, 100}, {10, 3, 50}, {11, 80, 18}, {12, 50, 12}, {12, 10, 4},
        {-1, 80, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed type " << c.speedType << ", hunger " << c.hunger);
        Fish* fish = makePlain(c.speedType, 40, 30);
        ASSERT_NE(fish, nullptr);
        // The speed is read straight after the percentage is set, so it follows the stored hunger
        // without a refresh.
        fish->setHungryPercent(c.hunger);
        EXPECT_FLOAT_EQ(fish->_swimSpeed(), c.speed);
    }
}

TEST_F(SwimTest, AThousandChainedLegsStayInTheSwimAreaAndLeaveNothingBehind) {
    // A fixed seed makes the counts at the end repeatable; with a free seed the minimum of
    // off-screen ends could fail by chance.
    engine::Random::seed(2024);
    Fish* fish = make(15);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    fish->setHungryPercent(100);
    fish->setRandomPosition();
    fish->move();
    int offScreenEnds = 0, depthChanges = 0;
    bool leftSeen = false, rightSeen = false;
    float z = sprite->getVertexZ();
    for (int leg = 0; leg < 1000; ++leg) {
        // Hunger falls and rises again, so the hungry ceiling comes and goes.
        fish->setHungryPercent(leg % 300 < 150 ? 100 : 5);
        // Each leg has to start the next one itself. The loop never calls move() again, so a
        // broken chain is caught at the leg where it breaks.
        ASSERT_NE(sprite->getActionByTag(Fish::kSwimTag), nullptr) << "leg " << leg << " runs";
        stepFrames(1, 0.f);
        stepFrames(1, 0.5f);
        const Vec2 onTheWay = sprite->getPosition();
        // Far longer than a leg can take at the slow speeds used here, so one step reaches its
        // end.
        stepFrames(1, 100000.f);
        const Vec2 end = sprite->getPosition();
        for (const Vec2& at : {onTheWay, end}) {
            // A leg may end past the side edge by up to 20 plus half the unscaled width, so that
            // the fish can leave the screen completely; 1 is allowed for rounding.
            ASSERT_GE(at.x, -(20.f + sprite->getContentSize().width * 0.5f) - 1.f) << "leg " << leg;
            ASSERT_LE(at.x, 20.f + 960.f + sprite->getContentSize().width * 0.5f + 1.f) << "leg " << leg;
            ASSERT_GE(at.y, fish->getMoveMinY() - 0.01f) << "leg " << leg;
            ASSERT_LE(at.y, fish->getMoveMaxY() + 0.01f) << "leg " << leg;
        }
        // The bounding box holds the scaled width, which decides when nothing of the fish is on
        // screen, unlike the unscaled width in the limits above.
        const float halfWidth = sprite->getBoundingBox().size.width * 0.5f;
        const bool offScreen = end.x <= -halfWidth || end.x >= winW() + halfWidth;
        if (offScreen) ++offScreenEnds;
        if (end.x < 0) leftSeen = true;
        if (end.x > winW()) rightSeen = true;
        // A change of depth on screen would be seen as a jump, so it is allowed just for a fish
        // wholly outside.
        if (sprite->getVertexZ() != z) {
            ++depthChanges;
            EXPECT_TRUE(offScreen) << "leg " << leg << " ended on screen at x " << end.x << " yet changed depth";
            EXPECT_GE(sprite->getVertexZ(), -100.f);
            EXPECT_LE(sprite->getVertexZ(), -10.f);
            z = sprite->getVertexZ();
        }
        // A leg that left one action behind would reach 1000 by the end, so a small limit checked
        // at each leg finds the leak early.
        ASSERT_LE(sprite->getNumberOfRunningActions(), 3u) << "no actions pile up, leg " << leg;
    }
    EXPECT_TRUE(leftSeen && rightSeen) << "the legs reach past both side edges";
    EXPECT_GT(offScreenEnds, 10);
    // Fewer changes than off-screen ends are fine, because a new depth can be equal to the old
    // one.
    EXPECT_GT(depthChanges, offScreenEnds / 2);

    // Stopped, the fish is held by nothing but the test.
    fish->stopSwim();
    stepFrames(1, 0.f);
    stepFrames(1, 1.f);
    // No action may start again after the stop, not even from the callback that chains the legs.
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    // Actions and callbacks can hold references too; a count of 1 shows that they have let go of
    // the fish.
    EXPECT_EQ(fish->getReferenceCount(), 1u);
}

TEST_F(SwimTest, ASeededRunRepeatsItself) {
    // Seeds, makes a new fish and records everything random about its swim: the first depth, then
    // x, y and depth after each of 40 legs, 121 values in all.
    auto run = [this]() {
        engine::Random::seed(99);
        Fish* fish = make(1);
        fish->setHungryPercent(60);
        fish->setRandomPosition();
        fish->refreshRandomFishVertexZ();
        fish->move();
        std::vector<float> trace = {fish->getSprite()->getVertexZ()};
        for (int leg = 0; leg < 40; ++leg) {
            finishLeg();
            trace.push_back(fish->getSprite()->getPositionX());
            trace.push_back(fish->getSprite()->getPositionY());
            trace.push_back(fish->getSprite()->getVertexZ());
        }
        // The second run steps frames as well. A first fish still swimming would take numbers from
        // the same generator and change the second trace.
        fish->stopSwim();
        return trace;
    };
    const std::vector<float> first = run();
    // The comparison is exact, because the same draws must lead through the same arithmetic.
    EXPECT_EQ(run(), first);
}

// The next height is drawn from the whole heights between one step below and one step above, cut
// off at the area's limits and, for a hungry fish, at the ceiling.
TEST_F(SwimTest, ALegClimbsOrSinksAtMostOneStep) {
    Fish* fish = makePlain(0, 40, 30);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    const float step = std::trunc(WindowUtility::resizeY(40));
    fish->setHungryPercent(100);
    // At the bottom of the area the next height lies between it and a step above.
    for (std::uint32_t draw : {0u, 7u, 40u, 41u, 1000u}) {
        SCOPED_TRACE(draw);
        sprite->setPosition(300, fish->getMoveMinY());
        // A leg's second draw decides its height, so the first is a fixed filler.
        drawsAre({5, draw});
        fish->move();
        finishLeg();
        EXPECT_EQ(sprite->getPositionY(), fish->getMoveMinY() + static_cast<float>(draw % 41));
        EXPECT_LE(sprite->getPositionY(), fish->getMoveMinY() + step);
    }
    // A fish high up that became hungry sinks a step per leg until it is under its ceiling.
    fish->setHungryPercent(10);
    // The ceiling leaves half the fish's height below 70 percent of the window. For a window 640
    // high and this fish of 30 that is 448 − 15 = 433.
    const float ceiling = std::trunc(winH() * 0.7f - sprite->getContentSize().height * 0.5f);
    sprite->setPosition(300, std::trunc(winH() * 0.9f));
    engine::Random::seed(5);
    fish->move();
    float y = sprite->getPositionY();
    for (int leg = 0; leg < 12; ++leg) {
        finishLeg();
        const float next = sprite->getPositionY();
        // While a full step down still ends above the ceiling, the fish has no choice but to take
        // it. From 576 with steps of 40 it passes 536, 496 and 456; from there 416 lies under 433,
        // so the next height is drawn between the two.
        if (y - step > ceiling) {
            EXPECT_EQ(next, y - step) << "leg " << leg;
        } else {
            EXPECT_GE(next, y - step) << "leg " << leg;
            EXPECT_LE(next, ceiling) << "leg " << leg;
        }
        y = next;
    }
    EXPECT_LE(y, ceiling);
}

// One draw is made to land on different heights with and without the ceiling, so the height
// reached tells which range was used. Hunger 10 must still have the ceiling and 11 must not.
TEST_F(SwimTest, TheHungryCeilingStartsAtExactlyTen) {
    Fish* fish = makePlain(0, 40, 30);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    const int step = static_cast<int>(WindowUtility::resizeY(40));
    const int ceiling = static_cast<int>(winH() * 0.7f - sprite->getContentSize().height * 0.5f);
    // Just under the ceiling: a step up would pass it, a step down would not.
    const int y = ceiling - step / 2;
    // The range of a fed fish must not be cut off by the top of the area, or its length would
    // differ from the one the draw is worked out for.
    ASSERT_LT(y + step, static_cast<int>(fish->getMoveMaxY()));
    const int lo = y - step;
    // The draw is the hungry range's length: it wraps to the lowest height under
    // the ceiling, while the whole range reaches one above the ceiling with it.
    const auto draw = static_cast<std::uint32_t>(ceiling + 1 - lo);
    struct Case {
        int hunger;
        int height;
    };
    for (const Case& c : {Case{0, lo}, Case{10, lo}, Case{11, ceiling + 1}, Case{100, ceiling + 1}}) {
        SCOPED_TRACE(testing::Message() << "hunger " << c.hunger);
        fish->setHungryPercent(c.hunger);
        sprite->setPosition(300, static_cast<float>(y));
        // The leading 5 is again the filler for the draw before the height.
        drawsAre({5, draw});
        fish->move();
        finishLeg();
        EXPECT_EQ(sprite->getPositionY(), static_cast<float>(c.height));
    }
}

// A flipped sprite faces right. The same climb therefore has opposite signs, −45 to the right and
// 45 to the left, and a target straight above or below counts as left.
TEST_F(SwimTest, SteeringFlipsTowardTheTargetAndTiltsByThePath) {
    Fish* fish = makePlain(0, 40, 30);
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    struct Case {
        const char* name;
        Vec2 offset;
        bool flipped;
        float rotation;
    };
    const Case cases[] = {
        {"right", {100, 0}, true, 0},      {"left", {-100, 0}, false, 0},
        {"above", {0, 100}, false, 90},    {"below", {0, -100}, false, -90},
        {"right and up", {50, 50}, true, -45}, {"right and down", {50, -50}, true, 45},
        {"left and up", {-50, 50}, false, 45}, {"left and down", {-50, -50}, false, -45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->setPosition(400, 300);
        // Starts from the wrong facing, so the call has to set the flip in each case.
        sprite->setFlipX(!c.flipped);
        fish->changeTargetPointAction(Vec2(400, 300) + c.offset, false);
        EXPECT_EQ(sprite->isFlipX(), c.flipped);
        EXPECT_NEAR(sprite->getRotation(), c.rotation, 0.001f);
    }
    // Animated, the turn takes 0.2 s and is not the swim leg.
    sprite->setRotation(0);
    fish->changeTargetPointAction(Vec2(450, 350), true);
    // The turn does not carry the swim tag, so code that looks up or stops the leg by its tag does
    // not take the turn for it.
    EXPECT_EQ(sprite->getActionByTag(Fish::kSwimTag), nullptr);
    stepFrames(1, 0.f);
    stepFrames(1, 0.1f);
    // Half of the 0.2 s has passed, so half of the −45 degrees is reached.
    EXPECT_NEAR(sprite->getRotation(), -22.5f, 0.01f);
    stepFrames(1, 0.1f);
    EXPECT_NEAR(sprite->getRotation(), -45.f, 0.01f);
}

// The end of a leg is called directly with the fish put at chosen places. Its depth may change
// when no part of it is on screen, and a gold fish's sparkle has to follow to the same depth.
TEST_F(SwimTest, ALegThatEndsEntirelyOffTheScreenGivesANewDepth) {
    loadWindowFrames();  // the sparkle's frames, so gold fish have one
    Fish* plain = makePlain(0, 40, 30);
    Fish* gold = make(1, 0, 1);
    Fish* otherGold = make(1, 0, 2);  // any kind but 0 is gold
    ASSERT_TRUE(plain && gold && otherGold);
    ASSERT_TRUE(gold->getGoldEffect() && otherGold->getGoldEffect());
    for (Fish* fish : {plain, gold, otherGold}) {
        SCOPED_TRACE(testing::Message() << "kind " << fish->getKindType());
        engine::Sprite* sprite = fish->getSprite();
        const float half = sprite->getBoundingBox().size.width * 0.5f;
        // Exactly half a width outside already counts as off the screen; one unit further in, a
        // strip still shows and the depth stays.
        const std::pair<float, bool> cases[] = {
            {-half, true}, {-half + 1.f, false}, {-half - 50.f, true},
            {winW() + half, true}, {winW() + half - 1.f, false}, {480.f, false},
        };
        for (const auto& [x, newDepth] : cases) {
            SCOPED_TRACE(testing::Message() << "x " << x);
            sprite->setPosition(x, 300);
            sprite->setVertexZ(-5.f);
            // Both start at −5, outside the range a draw can give, so a new depth is easy to tell
            // and a sparkle left behind would be noticed.
            if (fish->getGoldEffect()) fish->getGoldEffect()->setVertexZ(-5.f);
            drawsAre({30});
            fish->_moved();
            // The draw is counted down from −10, so 30 gives −40.
            EXPECT_EQ(sprite->getVertexZ(), newDepth ? -40.f : -5.f);
            if (fish->getGoldEffect()) {
                EXPECT_EQ(fish->getGoldEffect()->getVertexZ(), sprite->getVertexZ());
            }
            EXPECT_NE(sprite->getActionByTag(Fish::kSwimTag), nullptr) << "the next leg starts";
        }
    }
    // The depth runs from −100 to −10.
    for (const std::pair<std::uint32_t, float>& draw : {std::pair<std::uint32_t, float>{0, -10.f}, {90, -100.f},
                                                       {91, -10.f}}) {
        drawsAre({draw.first});
        plain->refreshRandomFishVertexZ();
        EXPECT_EQ(plain->getSprite()->getVertexZ(), draw.second);
    }
}

// The draw picks how many tenths of the way to go: its remainder by 10, plus 1. 0 gives one tenth,
// 9 the whole way, and 14 gives five tenths, from (200, 200) to (400, 300).
TEST_F(SwimTest, ATapSendsTheFishPartOfTheWayUnlessItIgnoresTaps) {
    setSand(engine::Rect(0, 20, 960, 40));
    const Vec2 tap(600, 400);
    struct Case {
        const char* name;
        int type;
        std::uint32_t draw;
        Vec2 start, tap;
        // Changes the fish just before the tap; null leaves it as made, with hunger at 50.
        std::function<void(Fish*)> prepare;
        bool moves;
        Vec2 target;
    };
    // A drop type is judged by the point it would reach, not by the tap alone. One tenth from
    // height 10 towards 310 ends at 40, which is no longer below the limit, while 39 is allowed.
    const Case cases[] = {
        {"all the way", 1, 9, {200, 200}, tap, nullptr, true, tap},
        {"a tenth", 1, 0, {200, 200}, tap, nullptr, true, {240, 220}},
        {"half", 1, 14, {200, 200}, tap, nullptr, true, {400, 300}},
        {"a tuna", 60, 9, {200, 200}, tap, nullptr, false, {}},
        {"the garden eel", 73, 9, {200, 200}, tap, nullptr, false, {}},
        {"starving", 1, 9, {200, 200}, tap, [](Fish* f) { f->setHungryPercent(0); }, false, {}},
        {"scripted", 1, 9, {200, 200}, tap, [](Fish* f) { f->setNotControl(true); }, false, {}},
        {"paired", 1, 9, {200, 200}, tap, [](Fish* f) { f->setParing(true); }, false, {}},
        {"schooled", 1, 9, {200, 200}, tap, [](Fish* f) { f->setFormation(true); }, false, {}},
        // A bottom dweller only answers a tap that keeps it below the sand's height (40).
        {"drop type tapped above the sand", 3, 9, {200, 10}, {600, 40}, nullptr, false, {}},
        {"drop type sent above the sand", 3, 0, {200, 10}, {600, 310}, nullptr, false, {}},
        {"drop type on the sand", 3, 9, {200, 10}, {600, 39}, nullptr, true, {600, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fish* fish = make(c.type);
        ASSERT_NE(fish, nullptr);
        engine::Sprite* sprite = fish->getSprite();
        fish->setHungryPercent(50);
        if (c.prepare) c.prepare(fish);
        // The scripted fish is under control already, so a refused tap must leave the flag as it
        // was and not simply clear it.
        const bool wasControlled = fish->getNotControl();
        sprite->setPosition(c.start);
        drawsAre({c.draw});
        fish->knock(c.tap);
        if (!c.moves) {
            // A refusal starts no movement at all, so the check needs no frames.
            EXPECT_EQ(sprite->getActionByTag(Fish::kSwimTag), nullptr);
            EXPECT_EQ(fish->getNotControl(), wasControlled);
            EXPECT_EQ(sprite->getPosition(), c.start);
            continue;
        }
        // The flag is held until the fish arrives, then released, and free swimming starts again.
        EXPECT_TRUE(fish->getNotControl());
        finishLeg();
        EXPECT_NEAR(sprite->getPositionX(), c.target.x, 0.01f);
        EXPECT_NEAR(sprite->getPositionY(), c.target.y, 0.01f);
        EXPECT_FALSE(fish->getNotControl()) << "arrived, it swims on";
        EXPECT_NE(sprite->getActionByTag(Fish::kSwimTag), nullptr);
    }
}

// moveToTarget runs at 30, or a quarter of that for a starving fish; the gathering move runs at 20
// whatever the hunger. With no callback given, both end by returning the fish to free swimming.
TEST_F(SwimTest, ScriptedMovesRunAtTheirOwnSpeedsAndEndAsAsked) {
    Fish* fish = makePlain(5, 40, 30);  // a fast species: the scripts ignore the speed type
    ASSERT_NE(fish, nullptr);
    engine::Sprite* sprite = fish->getSprite();
    struct Case {
        const char* name;
        int hunger;
        bool gathering;
        float speed;
    };
    const Case cases[] = {
        {"fed", 50, false, 30.f},
        {"starving", 0, false, 7.5f},
        {"gathering", 50, true, 20.f},
        {"gathering starving", 0, true, 20.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same fish serves all cases, so the flag, the hunger and the place are set anew each
        // time.
        fish->setNotControl(false);
        fish->setHungryPercent(c.hunger);
        sprite->setPosition(100, 300);
        const Vec2 target(400, 300);
        if (c.gathering) {
            fish->moveToTargetFoodModeStart(target, nullptr);
        } else {
            fish->moveToTarget(target, nullptr);
        }
        // moveToTarget takes control of the fish, while the gathering move leaves the flag down.
        EXPECT_EQ(fish->getNotControl(), !c.gathering);
        stepFrames(1, 0.f);
        stepFrames(1, 2.f);
        // After 2 s the fish has gone 60, 15 or 40 units from x 100, depending on the case.
        EXPECT_NEAR(sprite->getPositionX(), 100.f + 2.f * c.speed, 0.01f);
        stepFrames(1, 100000.f);
        EXPECT_NEAR(sprite->getPositionX(), 400.f, 0.01f);
        EXPECT_FALSE(fish->getNotControl());
        EXPECT_NE(sprite->getActionByTag(Fish::kSwimTag), nullptr) << "free swimming again";
        // The free leg that has just begun would otherwise run alongside the next case's move.
        fish->stopSwim();
    }
    // A callback of the caller's replaces the built-in end.
    int called = 0;
    sprite->setPosition(100, 300);
    // With a callback of its own, the caller takes over what happens at the end. It has to clear
    // the control flag and start the next movement, or the fish stays where it arrived.
    fish->moveToTarget(Vec2(130, 300), engine::CallFunc::create([&called] { ++called; }));
    stepFrames(1, 0.f);
    stepFrames(1, 100000.f);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(fish->getNotControl()) << "the caller clears it";
    EXPECT_EQ(sprite->getActionByTag(Fish::kSwimTag), nullptr);
}

TEST_F(SwimTest, AScriptThatStopsTheLegKeepsItsOwnMove) {
    Fish* fish = makePlain(0, 40, 30);
    ASSERT_NE(fish, nullptr);
    fish->setHungryPercent(100);
    fish->move();
    engine::Action* leg = fish->getSprite()->getActionByTag(Fish::kSwimTag);
    ASSERT_NE(leg, nullptr);
    // A school's own move through startSwim does not stop the leg; stopSwim does.
    fish->stopSwim();
    EXPECT_EQ(fish->getSprite()->getActionByTag(Fish::kSwimTag), nullptr);
    engine::FiniteTimeAction* school = engine::MoveTo::create(1.f, Vec2(10, 10));
    fish->startSwim(school);
    EXPECT_EQ(fish->getSprite()->getActionByTag(Fish::kSwimTag), school);
    // startSwim gives the caller's action the swim tag, so later code can find the move by that
    // tag just like an ordinary leg.
    EXPECT_EQ(school->getTag(), Fish::kSwimTag);
}

// The touch box follows the sprite's size but is at least 80 each way, centred on the sprite, so
// small fish can still be hit. A sprite of 50 × 120 gets 80 × 120.
TEST_F(SwimTest, TouchBoxFoodSensorAndEatArea) {
    struct Case {
        float width, height;
        engine::Rect box;  // around a sprite centred on (300, 200)
    };
    const Case cases[] = {
        {50, 120, {260, 140, 80, 120}},
        {120, 50, {240, 160, 120, 80}},
        {30, 30, {260, 160, 80, 80}},
        {100, 90, {250, 155, 100, 90}},
        {80, 120, {260, 140, 80, 120}},  // not wider than 80: at least 80 wide
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Fish* fish = makePlain(0, c.width, c.height);
        ASSERT_NE(fish, nullptr);
        fish->getSprite()->setPosition(300, 200);
        EXPECT_EQ(fish->box(), c.box);
    }
    Fish* fish = makePlain(0, 100, 40);
    engine::Sprite* sprite = fish->getSprite();
    sprite->setPosition(300, 200);
    // At half scale the sprite is 50 × 20 on screen, so the areas below show whether they use the
    // scaled or the full size.
    sprite->setScale(0.5f);
    // The sensor: resizeX(240) each way, 1.5 unscaled heights up and down.
    EXPECT_EQ(fish->getFoodSensorArea(), engine::Rect(60, 140, 480, 120));
    // The eat square: three quarters of the unscaled height, at the head.
    sprite->setFlipX(false);
    // The side is 0.75 × 40 = 30, centred on height 200. The scaled sprite spans x 275 to 325, and
    // the square ends at the right-hand edge.
    EXPECT_EQ(fish->getEatArea(), engine::Rect(295, 185, 30, 30));
    sprite->setFlipX(true);
    // Flipping moves the square to the other edge, starting at 275, with its size and height
    // unchanged.
    EXPECT_EQ(fish->getEatArea(), engine::Rect(275, 185, 30, 30));
}

}  // namespace
}  // namespace fishtest
