/*
 * Drives a single-file school and checks the bookkeeping of places, the leader's legs and the way
 * followers close up. Fish from the fixture's tank join through choiseFish, and execute then sends
 * the leader on its first leg. Running frames through pass carries the leader along its leg, while
 * a direct call of step moves the followers and decides when the line turns. Fish leave through
 * outFish or removeFish, and canStillExist tells whether enough remain.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SchoolsFixture.h"
#include "engine/Array.h"
#include "model/NumberBox.h"
#include "model/NumberBoxs.h"
#include "model/StraightFormation.h"

namespace {

using modeltest::answer;
using schooltest::SchoolTest;
using schooltest::Tank;
using schooltest::TestFish;
using schooltest::asFish;
using schooltest::members;

class StraightFormationTest : public SchoolTest {
protected:
    // Dissolves the line before the base deletes the tank, so the school lets go of its fish while
    // they still exist. Tests without makeLine leave line null and skip this.
    void TearDown() override {
        if (line) {
            line->dissolution();
            line->release();
        }
        SchoolTest::TearDown();
    }
    // A line of the fish in that order, made as the manager makes it.
    StraightFormation* makeLine(const std::vector<TestFish*>& fishes) {
        // The test owns this reference until TearDown; a second call in one test would overwrite
        // the pointer and lose the first line.
        line = new StraightFormation(nullptr);
        line->setFishType(35);
        line->setKindType(0);
        for (TestFish* fish : fishes) line->choiseFish(fish);
        return line;
    }
    static float gap(Fish* ahead, Fish* follower) {
        return ahead->getSprite()->getPosition().distance(follower->getSprite()->getPosition());
    }

    StraightFormation* line = nullptr;
};

TEST_F(StraightFormationTest, PlacesKeepTheirOrderWithoutGapsAndTheLineItsWidth) {
    auto row = tank->addRow(35, 6);
    row[5]->getSprite()->setTextureRect(engine::Rect(0, 0, 60, 20));
    auto* places = new NumberBoxs();
    for (TestFish* fish : row) places->addFish(fish);
    // Five sprites of 40 and one of 60 give 260. Orders count from 1, so row[3] has order 4.
    EXPECT_FLOAT_EQ(places->totalWidth(), 5 * 40 + 60);
    EXPECT_EQ(places->getNumberBox(1)->getFish(), row[0]);
    EXPECT_EQ(places->getNumberBox(row[3])->getOrder(), 4);

    places->removeFish(row[2]);
    EXPECT_FLOAT_EQ(places->totalWidth(), 4 * 40 + 60);
    ASSERT_EQ(places->size(), 5u);
    const std::vector<TestFish*> expected = {row[0], row[1], row[3], row[4], row[5]};
    for (int order = 1; order <= 5; ++order) EXPECT_EQ(places->getNumberBox(order)->getFish(), expected[order - 1]);
    EXPECT_EQ(places->getNumberBox(6), nullptr);
    EXPECT_EQ(places->getNumberBox(row[2]), nullptr);

    places->removeFish(row[2]);
    EXPECT_EQ(places->size(), 5u) << "a fish without a place changes nothing";
    places->removeFish(row[0]);
    EXPECT_EQ(places->getNumberBox(1)->getFish(), row[1]) << "the second member succeeds the leader";
    // A sprite that grew since it joined cannot take the width below 0.
    row[5]->getSprite()->setTextureRect(engine::Rect(0, 0, 500, 20));
    // 180 is left after the leader went (220 - 40). Taking off the sprite's present 500 would give
    // -320, so the total stops at 0.
    places->removeFish(row[5]);
    EXPECT_FLOAT_EQ(places->totalWidth(), 0.f);
    places->release();
    EXPECT_EQ(row[1]->getReferenceCount(), 2u) << "the places let their fish go";
}

TEST_F(StraightFormationTest, TheLeaderSwimsLegsAsLongAsTheLineToAHeightWithinOneBodyLength) {
    struct Case {
        bool facesRight;
        float y;
        float minY, maxY;
        // The scripted random number, taken modulo the count of whole heights in reach: at y 300
        // the range 260 to 340 has 81, so 80 gives 340 and 81 wraps to 260. At y 630 the band cuts
        // the range to 590 to 640, where 50 gives 640.
        uint32_t draw;
        float legEndY;
        std::size_t draws;
    };
    // y 300 and width 40: heights 260 to 340; near the band's edges the band bounds them; far outside it the
    // leg keeps to the bottom without a draw.
    for (const Case& c : {Case{true, 300, 0, 640, 40, 300, 1}, Case{false, 300, 0, 640, 0, 260, 1},
                          Case{true, 300, 0, 640, 80, 340, 1}, Case{true, 300, 0, 640, 81, 260, 1},
                          Case{true, 630, 0, 640, 50, 640, 1}, Case{true, 15, 10, 640, 0, 10, 1},
                          Case{true, -100, 10, 600, 7, 10, 0}}) {
        SCOPED_TRACE(::testing::Message() << "y " << c.y << " draw " << c.draw);
        // A tank for this case alone, hiding the fixture's. It retains the aquarium itself, so the
        // creating reference is released at once.
        Tank tank(new WaterBox(answer(R"({"w_i":4})")));
        tank.waterBox->release();
        auto row = tank.addRow(35, 5, 500, c.y);
        for (TestFish* fish : row) {
            fish->setBand(c.minY, c.maxY);
            fish->speed = 100;
        }
        row[0]->getSprite()->setPosition(500, c.y);
        row[0]->getSprite()->setFlipX(c.facesRight);
        auto* school = new StraightFormation(nullptr);
        school->setFishType(35);
        for (TestFish* fish : row) school->choiseFish(fish);
        useDraws({c.draw});
        school->execute();
        EXPECT_EQ(drawsTaken, c.draws);
        // Five sprites of 40 make a leg of 200 points across, from 500 to 700 or 300. The time
        // follows the slanted length: level it is 2 seconds at speed 100, with 40 points of height
        // about 2.04.
        const engine::Vec2 end(c.facesRight ? 700.f : 300.f, c.legEndY);
        const float seconds = engine::Vec2(500, c.y).distance(end) / 100.f;
        pass(seconds);
        EXPECT_NEAR(row[0]->getSprite()->getPositionX(), end.x, 1e-3);
        EXPECT_NEAR(row[0]->getSprite()->getPositionY(), end.y, 1e-3);
        EXPECT_TRUE(row[0]->swimsForSchoolOrPair()) << "the next leg follows at once";
        school->execute();
        // The extra draw belongs to the second leg, begun when the first ended. The fish that
        // started below the band is now at height 10, so its second leg draws too.
        EXPECT_EQ(drawsTaken, c.draws + 1) << "a started school ignores execute";
        school->dissolution();
        school->release();
    }
}

TEST_F(StraightFormationTest, ALeaderThatDoesNotSwimStillGetsALegThatEnds) {
    auto row = tank->addRow(35, 5, 500, 300);
    // Without a least speed the duration would be 200 / 0 and the leg could not end. Draw 40 keeps
    // the height at 300, so the length is exactly 200.
    row[0]->speed = 0;
    makeLine(row);
    useDraws({40});
    line->execute();
    pass(200.f);  // 200 points at the least speed of 1 point per second
    EXPECT_NEAR(row[0]->getSprite()->getPositionX(), 300.f, 1e-3);
    EXPECT_TRUE(std::isfinite(row[0]->getSprite()->getPositionY()));
}

TEST_F(StraightFormationTest, FollowersCreepOnePointAFrameAndStopAtTheirKeepDistance) {
    // Facing left: each follower is behind the one ahead, to the right. Keep distance 40 for 40-wide sprites.
    auto row = tank->addRow(35, 3, 100, 300);
    makeLine(row);
    line->execute();
    // The leader is stopped and pinned, so the gaps below change only through the followers' own
    // steps.
    row[0]->stopSwim();
    row[0]->getSprite()->setPosition(100, 300);
    row[1]->getSprite()->setPosition(140, 300);  // exactly at its keep distance
    row[2]->getSprite()->setPosition(183, 300);  // 3 beyond
    line->step();
    EXPECT_NEAR(row[1]->getSprite()->getPositionX(), 140.f, 1e-4);
    EXPECT_NEAR(row[2]->getSprite()->getPositionX(), 182.f, 1e-4);
    line->step();
    EXPECT_NEAR(row[2]->getSprite()->getPositionX(), 181.f, 1e-4);
    // One of these steps closes the last point, 181 to 180; the other four find the gap at 40 and
    // must not push the follower closer.
    for (int i = 0; i < 5; ++i) line->step();
    EXPECT_NEAR(row[2]->getSprite()->getPositionX(), 180.f, 1e-4);
    EXPECT_NEAR(row[1]->getSprite()->getPositionX(), 140.f, 1e-4);
    EXPECT_FALSE(row[1]->getSprite()->isFlipX()) << "the follower turns toward the one ahead";
}

TEST_F(StraightFormationTest, WhenTheLineHasLeftTheScreenTheLeaderJumpsToTheTailAndTheLineSnapsShut) {
    auto row = tank->addRow(35, 5, 0, 300);
    const float width = 40;
    // All on one height: no heading turns a sprite, so every keep distance is 40.
    const engine::Vec2 tail(-width - 1, 300);
    row[0]->getSprite()->setPosition(-300, 300);
    for (int i = 1; i < 4; ++i) row[i]->getSprite()->setPosition(-300 + 70.f * static_cast<float>(i), 300);
    row[4]->getSprite()->setPosition(tail);
    makeLine(row);
    line->execute();
    line->step();
    EXPECT_TRUE(row[0]->getSprite()->isFlipX()) << "faces right";
    // The first creep of that frame moved the tail a point at most before the turn read it.
    EXPECT_NEAR(row[0]->getSprite()->getPositionX(), tail.x, 1.01f);
    EXPECT_TRUE(row[0]->swimsForSchoolOrPair());
    // No frame runs between the steps, so the leader stays where it jumped and the gaps measured
    // are the work of step alone.
    line->step();
    // Each follower farther than its keep distance from the one ahead closed up in that one frame.
    EXPECT_NEAR(gap(row[0], row[1]), 40.f, 1e-3);
    for (int i = 2; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(gap(row[i - 1], row[i]), 40.f + 1e-3);
    }
    const float before = row[4]->getSprite()->getPositionX();
    line->step();
    EXPECT_NEAR(row[4]->getSprite()->getPositionX(), before, 1e-3) << "at their distance, they stay";
}

TEST_F(StraightFormationTest, NoTurnWhileLeaderAndTailFaceDifferentWays) {
    auto row = tank->addRow(35, 5, 0, 300);
    makeLine(row);
    line->execute();
    // Ends the leg that execute began, so a leader found swimming after the step could only have
    // been sent off by a turn.
    row[0]->stopSwim();
    row[0]->getSprite()->setFlipX(true);
    row[0]->getSprite()->setPosition(-300, 300);
    for (int i = 1; i < 4; ++i) row[i]->getSprite()->setPosition(-300 + 50.f * static_cast<float>(i), 300);
    // Farther out than the -41 that was enough for a turn in the test above, so only the facing
    // can hold the turn back.
    row[4]->getSprite()->setPosition(-100, 300);
    // The tail is far off the left edge, but faces the other way from the leader.
    line->step();
    EXPECT_NE(row[0]->getSprite()->getPositionX(), row[4]->getSprite()->getPositionX());
    EXPECT_FALSE(row[0]->swimsForSchoolOrPair());
}

TEST_F(StraightFormationTest, TheLeaderLeavingALineOfSixHandsTheLeadToTheSecond) {
    auto row = tank->addRow(35, 6);
    makeLine(row);
    line->execute();
    EXPECT_TRUE(line->outFish(row[0]));
    EXPECT_EQ(row[0]->freeSwims, 1);
    EXPECT_FALSE(row[0]->getFormation());
    EXPECT_EQ(members(line), asFish(std::vector<TestFish*>(row.begin() + 1, row.end())));
    EXPECT_TRUE(row[1]->swimsForSchoolOrPair()) << "the new leader starts a leg at once";
    // Five is the least number that can stay a school: six less the leader still passes, and
    // losing row[3] below leaves four.
    EXPECT_TRUE(line->canStillExist());
    EXPECT_FALSE(line->outFish(row[0])) << "no longer a member";

    // Of the same species but never a member, so removeFish answers false and the line keeps its
    // five.
    TestFish* otherKind = tank->add(35, 0, 0, 1);
    EXPECT_FALSE(line->removeFish(otherKind));
    EXPECT_TRUE(line->removeFish(row[3]));
    EXPECT_EQ(row[3]->freeSwims, 0) << "leaving the aquarium, it is not sent swimming";
    EXPECT_FALSE(row[3]->getFormation());
    EXPECT_FALSE(line->canStillExist()) << "four left";
}

}  // namespace
