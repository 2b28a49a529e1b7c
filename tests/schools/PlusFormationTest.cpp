/*
 * Checks where the members of a PlusFormation swim and how they move, first through PlusBoxs alone
 * and then through a whole school. Each follower has an offset from the leader, drawn at random
 * inside an area that grows with the number of members; with each step followers creep toward
 * their offsets, and a leader too far outside the aquarium turns back. The random draws are
 * scripted: useDraws sets them before the call that uses them, and drawsTaken tells how many were
 * used. The sprites measured here are 60 wide, and mostly 40 high, so the expected numbers are
 * multiples of those sizes.
 */
#include <gtest/gtest.h>

#include "SchoolsFixture.h"
#include "engine/Array.h"
#include "model/PlusBox.h"
#include "model/PlusBoxs.h"
#include "model/PlusFormation.h"

namespace {

using modeltest::answer;
using schooltest::SchoolTest;
using schooltest::Tank;
using schooltest::TestFish;
using schooltest::asFish;
using schooltest::members;

class PlusFormationTest : public SchoolTest {
protected:
    // Places and school refer to fish of the fixture's tank, so they go before the base class
    // tears down. The school is dissolved first so that it stops steering its fish. A test that
    // frees either one itself has to null the pointer.
    void TearDown() override {
        if (places) places->release();
        if (school) {
            school->dissolution();
            school->release();
        }
        SchoolTest::TearDown();
    }
    PlusFormation* makeSchool(const std::vector<TestFish*>& fishes) {
        school = new PlusFormation(nullptr);
        // The species comes from the first fish, so the list must not be empty. That fish also
        // becomes the leader, and the others join in list order.
        school->setFishType(fishes.front()->getFishType());
        for (TestFish* fish : fishes) school->choiseFish(fish);
        return school;
    }
    // Places whose members are 60 × 40 fish; the leader at (480, 320), the
    // others far off the spread area.
    void fillPlaces(int count) {
        places = new PlusBoxs();
        // A draw that lands on a member is repeated. With the others at -5000 only the leader can
        // cause that, which keeps the number of draws predictable.
        for (int i = 0; i < count; ++i) {
            TestFish* fish = i == 0 ? tank->add(1, 480, 320, 0, 60, 40) : tank->add(1, -5000, -5000, 0, 60, 40);
            places->addFish(fish);
        }
    }

    PlusBoxs* places = nullptr;
    PlusFormation* school = nullptr;
};

// The return distance is half the area's width plus half a sprite: 2 / 2 + 0.5 = 1.5, up to 12 / 2
// + 0.5 = 6.5. The cases stand on both sides of steps, such as 8 and 9 or 24 and 25 places. From
// nine places on the height stays at 5 and only the width grows.
TEST_F(PlusFormationTest, TheSpreadAreaAndReturnDistanceGrowWithTheSchool) {
    struct Case {
        int before;  // places before the newcomer joins
        float returnWidths;
        float areaWidth, areaHeight;  // in sprite widths and heights
    };
    for (const Case& c : {Case{0, 0.5f, 0, 0}, Case{1, 1.5f, 2, 3}, Case{8, 1.5f, 2, 3}, Case{9, 2.5f, 4, 5},
                          Case{24, 2.5f, 4, 5}, Case{25, 3.5f, 6, 5}, Case{34, 3.5f, 6, 5}, Case{35, 4.5f, 8, 5},
                          Case{45, 5.5f, 10, 5}, Case{54, 5.5f, 10, 5}, Case{55, 6.5f, 12, 5},
                          Case{80, 6.5f, 12, 5}}) {
        SCOPED_TRACE(c.before);
        useDraws({});
        fillPlaces(c.before);
        TestFish* newcomer = tank->add(1, -5000, -5000, 0, 60, 40);
        // One more than the width, because both edges can be drawn: 2 × 60 gives 121 values, 0 to
        // 120. A draw of 121 wraps round to 0.
        const uint32_t spanX = static_cast<uint32_t>(c.areaWidth * 60) + 1;
        const uint32_t spanY = static_cast<uint32_t>(c.areaHeight * 40) + 1;
        // The lowest corner of the area, then the highest, then a draw that wraps round to the lowest.
        for (const std::vector<uint32_t>& draws : {std::vector<uint32_t>{0, 0}, {spanX - 1, spanY - 1}, {spanX, spanY}}) {
            // Set after the places are filled, so that the draws for the earlier members do not
            // use up the newcomer's.
            useDraws(draws);
            places->addFish(newcomer);
            EXPECT_FLOAT_EQ(places->getReturnDistance(), c.returnWidths * 60);
            PlusBox* place = places->getPlusBox(newcomer);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->getOrder(), c.before + 1);
            if (c.before == 0) {
                EXPECT_EQ(drawsTaken, 0u) << "the leader draws no place";
                EXPECT_EQ(place->getTargetX(), 0.f);
            } else {
                // The offset is the draw less half the area. With 121 values, 120 gives 120 - 60 =
                // 60, while 0 and the wrapped 121 both give -60.
                const float sign = draws[0] == spanX - 1 ? 1.f : -1.f;
                EXPECT_FLOAT_EQ(place->getTargetX(), sign * c.areaWidth * 60 / 2);
                EXPECT_FLOAT_EQ(place->getTargetY(), sign * c.areaHeight * 40 / 2);
                EXPECT_EQ(drawsTaken, 2u);
            }
            // Taken out again so that the next pair of draws finds the same number of places
            // before it.
            places->removeFish(newcomer);
            // The leader takes no draw, so the other scripts would only repeat the same check.
            if (c.before == 0) break;
        }
        places->release();
        places = nullptr;
    }
}

TEST_F(PlusFormationTest, ADrawOnAMemberIsDrawnAgainUpToElevenTimes) {
    fillPlaces(1);
    // The area is 120 × 120 around the leader at (480, 320); the draw (60, 60) is its centre, on the leader.
    TestFish* newcomer = tank->add(1, -5000, -5000, 0, 60, 40);
    // Half the area, 60, comes off each number. The first pair gives (0, 0), on the leader; the
    // second (30, 20), exactly the corner of its 60 × 40 sprite, which still counts as a hit; the
    // third (-60, -60), which is free. Three pairs make six draws.
    useDraws({60, 60, 60 + 30, 60 + 20, 0, 0});
    places->addFish(newcomer);
    EXPECT_EQ(drawsTaken, 6u) << "the leader's edge counts as the leader";
    EXPECT_FLOAT_EQ(places->getPlusBox(newcomer)->getTargetX(), -60);
    EXPECT_FLOAT_EQ(places->getPlusBox(newcomer)->getTargetY(), -60);

    // A leader that covers the whole area: eleven draws, and the last stands.
    TestFish* third = tank->add(1, -5000, -5000, 0, 60, 40);
    static_cast<TestFish*>(places->getPlusBox(1)->getFish())->getSprite()->setTextureRect(engine::Rect(0, 0, 900, 900));
    // Twenty draws make ten pairs that all hit the leader. The eleventh pair, 100 and 0, hits it
    // too but is kept, which bounds the search. The 99 must remain unused, so the count is 22 and
    // not more.
    std::vector<uint32_t> draws(20, 10);
    draws.push_back(100);
    draws.push_back(0);
    draws.push_back(99);
    useDraws(draws);
    places->addFish(third);
    EXPECT_EQ(drawsTaken, 22u);
    EXPECT_FLOAT_EQ(places->getPlusBox(third)->getTargetX(), 100 - 60);
    EXPECT_FLOAT_EQ(places->getPlusBox(third)->getTargetY(), -60);
}

TEST_F(PlusFormationTest, TheSecondMemberSucceedsALeaderAtOnce) {
    auto row = tank->addRow(1, 4, 300, 300, 0, 60);
    makeSchool(row);
    school->execute();
    // outFish sends the fish off to swim freely, whereas removeFish, used below for the fourth
    // fish, takes it out without that. The freeSwims counts of 1 and 0 show the difference.
    EXPECT_TRUE(school->outFish(row[0]));
    EXPECT_EQ(row[0]->freeSwims, 1);
    EXPECT_EQ(members(school), asFish(std::vector<TestFish*>{row[1], row[2], row[3]}));
    EXPECT_TRUE(row[1]->swimsForSchoolOrPair()) << "the new leader starts a leg at once";
    EXPECT_TRUE(school->canStillExist());
    EXPECT_TRUE(school->removeFish(row[3]));
    EXPECT_EQ(row[3]->freeSwims, 0);
    // The school only reports that it is too small; it does not break itself up here.
    EXPECT_FALSE(school->canStillExist()) << "two left";
}

TEST_F(PlusFormationTest, OffsetsSurviveADepartureAndCountFromTheNewLeader) {
    fillPlaces(4);
    std::vector<std::pair<Fish*, engine::Vec2>> before;
    for (int order = 3; order <= 4; ++order) {
        PlusBox* place = places->getPlusBox(order);
        before.push_back({place->getFish(), engine::Vec2(place->getTargetX(), place->getTargetY())});
    }
    const float returnDistance = places->getReturnDistance();
    // Everyone moves up one: the second place becomes the leader's, and the old orders 3 and 4
    // become 2 and 3. That is why the loop compares with before[order - 2]. The offsets themselves
    // are unchanged and now count from the new leader.
    places->removeFish(places->getPlusBox(1)->getFish());
    EXPECT_EQ(places->size(), 3u);
    for (int order = 2; order <= 3; ++order) {
        PlusBox* place = places->getPlusBox(order);
        EXPECT_EQ(place->getFish(), before[order - 2].first);
        EXPECT_EQ(engine::Vec2(place->getTargetX(), place->getTargetY()), before[order - 2].second);
    }
    EXPECT_EQ(places->getReturnDistance(), returnDistance) << "departures keep it";
}

TEST_F(PlusFormationTest, FollowersCreepOneLayoutUnitAFrameUntilWithinTwoOfTheirPlace) {
    for (float designWidth : {960.f, 480.f}) {
        SCOPED_TRACE(designWidth);
        WindowUtility::calculateDisplayScale(designWidth, designWidth * 2 / 3);
        // The step and the keep distance are in layout units, so their size on screen depends on
        // the design width. Running two widths shows that both are scaled.
        const float unit = WindowUtility::resizeX(1);
        TestFish* leader = tank->add(1, 300, 300, 0, 60, 40);
        TestFish* far = tank->add(1, -5000, -5000, 0, 60, 40);
        TestFish* near = tank->add(1, -5000, -5000, 0, 60, 40);
        // Places (+50, 0) and (-50, 0) from the leader: the area is 120 × 120 around it.
        useDraws({110, 60, 10, 60});
        // The leader draws nothing, so the fish after it take the pairs in joining order: 110 - 60
        // = 50 for the first, 10 - 60 = -50 for the second.
        makeSchool({leader, far, near});
        school->execute();
        // Stopped, so that the places, which are offsets from the leader, stay where they are
        // during the steps.
        leader->stopSwim();
        // Starts 3 beyond the keep distance of two units, so this fish has to move. The other
        // starts one unit from its place and has to stay still.
        far->getSprite()->setPosition(350 + 2 * unit + 3, 300);
        near->getSprite()->setPosition(250 + unit, 300);
        school->step();
        EXPECT_FLOAT_EQ(far->getSprite()->getPositionX(), 350 + 2 * unit + 3 - unit);
        EXPECT_FLOAT_EQ(near->getSprite()->getPositionX(), 250 + unit) << "within its keep distance";
        // It starts to the right of its place, so it faces left, which is the unflipped side.
        EXPECT_FALSE(far->getSprite()->isFlipX()) << "turned toward its place";
        for (int i = 0; i < 20; ++i) school->step();
        // The fish stops anywhere within two units and not on the exact spot, so only the distance
        // is bounded.
        EXPECT_LE(far->getSprite()->getPosition().distance(engine::Vec2(350, 300)), 2 * unit);
        school->dissolution();
        school->release();
        school = nullptr;
    }
}

TEST_F(PlusFormationTest, TheLeaderTurnsAtTheSameSpotOnceBeyondTheReturnDistance) {
    auto row = tank->addRow(1, 3, 300, 300, 0, 60);
    row[0]->speed = 100;
    makeSchool(row);
    school->execute();
    // With its first leg stopped, a swim seen later can only come from a turn.
    row[0]->stopSwim();
    // The third member (two before it) set the return distance: 1.5 widths.
    const float r = 90;
    // Facing left while outside the left edge, the leader is swimming away from the aquarium,
    // which is when it has to turn.
    row[0]->getSprite()->setFlipX(false);
    row[0]->getSprite()->setPosition(-r, 300);
    school->step();
    EXPECT_FALSE(row[0]->swimsForSchoolOrPair()) << "at the return distance it does not turn yet";
    // One past the limit. The comparison is strict: -90 keeps the leader as it is, -91 turns it.
    row[0]->getSprite()->setPosition(-r - 1, 300);
    useDraws({60});
    school->step();
    EXPECT_TRUE(row[0]->getSprite()->isFlipX()) << "faces right";
    EXPECT_EQ(row[0]->getSprite()->getPosition(), engine::Vec2(-r - 1, 300));
    // With the scripted draw of 60 the new leg is level, so y stays at 300. At speed 100, two
    // seconds cover the whole leg of 200.
    pass(2.f);
    EXPECT_NEAR(row[0]->getSprite()->getPositionX(), -r - 1 + 200, 1e-3) << "a leg of 200 to the right";
    EXPECT_NEAR(row[0]->getSprite()->getPositionY(), 300, 1e-3);

    // Facing right, it turns beyond the right edge.
    row[0]->stopSwim();
    // The mirrored case: the right edge is at 960, so the limit there is 960 + 90, and the leader
    // has to end up facing left.
    row[0]->getSprite()->setPosition(960 + r + 1, 300);
    school->step();
    EXPECT_FALSE(row[0]->getSprite()->isFlipX());
}

}  // namespace
