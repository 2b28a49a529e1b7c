/*
 * Checks how an aquarium's fish are grouped into schools and taken out of them again, mostly
 * through the water box's formationCheck and formationDissolution, with the manager driven
 * directly where one step has to be seen alone. A test places fish in a tank, sets their state,
 * runs a check and then compares views that must agree: the manager's list of schools, the members
 * of a school, and what the fish themselves report. The order matters, because a change to a fish
 * shows up in the schools at the next check, sale or dissolution. The freeSwims counter tells how
 * often a fish was sent back to swimming on its own.
 */
#include <gtest/gtest.h>

#include "SchoolsFixture.h"
#include "engine/Array.h"
#include "model/FishHolder.h"
#include "model/FormationManager.h"
#include "model/PlusFormation.h"
#include "model/StraightFormation.h"

namespace {

using modeltest::answer;
using schooltest::SchoolTest;
using schooltest::Tank;
using schooltest::TestFish;
using schooltest::asFish;
using schooltest::members;

class FormationManagerTest : public SchoolTest {
protected:
    // The pointer is borrowed from the array and the cast is unchecked. It stays usable only while
    // the school is in the list or retained by someone else.
    Formation* school(unsigned index) { return static_cast<Formation*>(tank->schools()->objectAtIndex(index)); }
};

// Three is the smallest number that forms a school. Forming and starting are separate steps:
// formation() fills the list and marks the fish as members, yet none of them moves for the school
// until execut() runs.
TEST_F(FormationManagerTest, TwoWellFedFishFormNoSchoolAndAThirdMakesOneThatStartsAtTheNextExecut) {
    auto row = tank->addRow(1, 2);
    tank->waterBox->formationCheck();
    EXPECT_EQ(tank->schools()->count(), 0u);
    EXPECT_FALSE(row[0]->getFormation());

    // The manager on its own, to see the forming apart from the start.
    auto* holder = new FishHolder(tank->waterBox);
    // The test holds the references that come from new for both the holder and this manager, and
    // gives them back at the end.
    auto* manager = new FormationManager();
    row.push_back(tank->add(1, 500, 300));
    for (TestFish* fish : row) holder->addRow(fish);
    manager->formation(holder, nullptr);
    ASSERT_EQ(manager->getFormations()->count(), 1u);
    auto* made = static_cast<Formation*>(manager->getFormations()->objectAtIndex(0));
    EXPECT_EQ(made->getFormationType(), FORMATION_TYPE_PLUS);
    EXPECT_EQ(members(made), asFish(row));
    for (TestFish* fish : row) EXPECT_TRUE(fish->getFormation());
    EXPECT_FALSE(row[0]->swimsForSchoolOrPair()) << "made, not started";

    manager->execut();
    EXPECT_TRUE(row[0]->swimsForSchoolOrPair()) << "the leader swims its first leg";
    // Followers get no leg of their own. The school's step moves them toward their places, so they
    // report no swim even after the start.
    EXPECT_FALSE(row[1]->swimsForSchoolOrPair());
    manager->release();
    holder->release();
}

// The lower bound is inclusive: 75 qualifies and 74 does not. Being paired rules a fish out
// however full it is, as the case with 90 shows.
TEST_F(FormationManagerTest, AFishIsACandidateFromFullness75InNoPairAndNoSchool) {
    struct Case {
        int fullness;
        bool paired;
        bool schools;
    };
    for (const Case& c : {Case{75, false, true}, Case{74, false, false}, Case{100, false, true}, Case{0, false, false},
                          Case{90, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "fullness " << c.fullness << (c.paired ? ", paired" : ""));
        // A new tank for each case, hiding the fixture's, so that no school from the case before
        // can take the fish in.
        Tank tank(new WaterBox(answer(R"({"w_i":4})")));
        // The tank goes on using the water box after this, so it must hold a reference of its own.
        // The one from new is given back here.
        tank.waterBox->release();
        // Exactly three fish, so the middle one decides: if it is no candidate, two are left and
        // no school forms.
        auto row = tank.addRow(2, 3);
        row[1]->setHungryPercent(c.fullness);
        row[1]->setParing(c.paired);
        tank.waterBox->formationCheck();
        EXPECT_EQ(tank.schools()->count(), c.schools ? 1u : 0u);
        EXPECT_EQ(row[1]->getFormation(), c.schools);
    }
}

// Types 24 and 27 enclose the refused 25 and 26, and 214 follows the refused 213, so a range test
// that is off by one would fail here. Eight fish are far more than the three needed, which leaves
// the type as the only reason for an empty list.
TEST_F(FormationManagerTest, TheSolitarySpeciesNeverSchoolAndTheirNeighboursDo) {
    struct Case {
        Fish::FISH_TYPE type;
        bool schools;
    };
    for (const Case& c : {Case{26, false}, Case{25, false}, Case{73, false}, Case{213, false}, Case{24, true},
                          Case{27, true}, Case{214, true}}) {
        SCOPED_TRACE(c.type);
        Tank tank(new WaterBox(answer(R"({"w_i":4})")));
        tank.waterBox->release();
        tank.addRow(c.type, 8);
        tank.waterBox->formationCheck();
        EXPECT_EQ(tank.schools()->count(), c.schools ? 1u : 0u);
    }
}

// Species and kind both separate schools. The plain and the gold row share species 9 and differ in
// kind, 0 against 1, yet they end up as two schools. The list follows the order in which the rows
// were added.
TEST_F(FormationManagerTest, Species35SwimsInFileOthersInPlusAndEachKindHasItsOwnSchool) {
    auto straight = tank->addRow(35, 4, 100);
    auto plain = tank->addRow(9, 3, 100, 100);
    auto gold = tank->addRow(9, 3, 100, 500, 1);
    tank->waterBox->formationCheck();
    ASSERT_EQ(tank->schools()->count(), 3u);
    EXPECT_EQ(school(0)->getFormationType(), FORMATION_TYPE_STRAIGHT);
    EXPECT_EQ(members(school(0)), asFish(straight));
    EXPECT_EQ(school(1)->getFormationType(), FORMATION_TYPE_PLUS);
    EXPECT_EQ(members(school(1)), asFish(plain));
    EXPECT_EQ(members(school(2)), asFish(gold));
    FormationManager* manager = tank->waterBox->getFormationManager();
    // The search needs formation type, species and kind to match together. With no match it
    // answers with an empty array, not null, so count() can be called on any result.
    EXPECT_EQ(manager->_searchFormationSameFish(FORMATION_TYPE_PLUS, 9, 1)->objectAtIndex(0), school(2));
    EXPECT_EQ(manager->_searchFormationSameFish(FORMATION_TYPE_STRAIGHT, 9, 1)->count(), 0u);
    EXPECT_EQ(manager->_searchFormationSameFish(static_cast<FORMATION_TYPE>(3), 9, 1)->count(), 0u);
}

// Breaking up and forming have different limits for species 35. Four fish lose one, the remaining
// three are too few to go on as the old school, but three are enough to form a new one. For
// species 1, three lose one and the two left can do neither.
TEST_F(FormationManagerTest, TheFirstDepartureBreaksUpASmallSchoolAndTheRestRegroupWhenTheyStillMay) {
    struct Case {
        Fish::FISH_TYPE type;
        int count;  // the smallest school that still breaks up at one departure
    };
    for (const Case& c : {Case{35, 4}, Case{1, 3}}) {
        SCOPED_TRACE(c.type);
        Tank tank(new WaterBox(answer(R"({"w_i":4})")));
        tank.waterBox->release();
        auto row = tank.addRow(c.type, c.count);
        tank.waterBox->formationCheck();
        ASSERT_EQ(tank.schools()->count(), 1u);
        auto* first = static_cast<Formation*>(tank.schools()->objectAtIndex(0));
        // Retained so it can be examined after the list drops it. This also keeps its address from
        // being reused, without which comparing it with the second school would prove nothing.
        first->retain();

        // Hungry: it leaves, and the others are too few.
        row[1]->setHungryPercent(74);
        // One call does the whole sequence: it takes out the fish named in the array, breaks up
        // the school if too few remain, then forms and starts new schools from the candidates
        // left.
        tank.waterBox->formationDissolution(schooltest::fishArray({row[1]}));
        EXPECT_FALSE(row[1]->getFormation());
        // Exactly one: the departure and the break-up together must not send the same fish off
        // twice.
        EXPECT_EQ(row[1]->freeSwims, 1);
        EXPECT_TRUE(members(first).empty()) << "broken up";
        for (TestFish* fish : {row[0], row[2]}) EXPECT_EQ(fish->freeSwims, 1) << "swims freely again";
        // The next forming makes a new school of the rest, if enough are left.
        const bool regrouped = c.count - 1 >= 3;
        ASSERT_EQ(tank.schools()->count(), regrouped ? 1u : 0u);
        if (regrouped) {
            auto* second = static_cast<Formation*>(tank.schools()->objectAtIndex(0));
            EXPECT_NE(second, first);
            EXPECT_EQ(members(second).size(), static_cast<std::size_t>(c.count - 1));
            EXPECT_TRUE(row[0]->swimsForSchoolOrPair()) << "the new school is started";
        }
        first->release();
    }
}

TEST_F(FormationManagerTest, ASchoolLargeEnoughGoesOnWithoutTheFishThatLeft) {
    auto row = tank->addRow(1, 4);
    tank->waterBox->formationCheck();
    Formation* plus = school(0);
    row[2]->setHungryPercent(10);
    // The school is read after this call without having been retained. That works because three
    // fish of species 1 are enough to go on, so the same object stays in the list.
    tank->waterBox->formationDissolution(schooltest::fishArray({row[2]}));
    EXPECT_EQ(members(plus), asFish(std::vector<TestFish*>{row[0], row[1], row[3]}));
    // Zero shows that the remaining members were not let go and gathered again.
    EXPECT_EQ(row[0]->freeSwims, 0);
    EXPECT_EQ(row[2]->freeSwims, 1);
}

// The minimum of three applies to making a school, not to joining one. At fullness 50 the check
// passes the late fish by; at 80 the next check appends it as the last member.
TEST_F(FormationManagerTest, ANewCandidateJoinsTheExistingSchoolEvenAlone) {
    auto row = tank->addRow(1, 3);
    tank->waterBox->formationCheck();
    TestFish* late = tank->add(1, 600, 300);
    late->setHungryPercent(50);
    tank->waterBox->formationCheck();
    EXPECT_EQ(members(school(0)).size(), 3u) << "not yet a candidate";
    EXPECT_FALSE(late->getFormation());
    late->setHungryPercent(80);
    tank->waterBox->formationCheck();
    ASSERT_EQ(tank->schools()->count(), 1u);
    EXPECT_EQ(members(school(0)).back(), late);
    EXPECT_TRUE(late->getFormation());
}

TEST_F(FormationManagerTest, OutFishForAFishInNoSchoolChangesNothing) {
    auto row = tank->addRow(1, 3);
    TestFish* other = tank->add(2, 100, 100);
    tank->waterBox->formationCheck();
    FormationManager* manager = tank->waterBox->getFormationManager();
    // A fish outside every school and a null pointer both get false. The zero in freeSwims shows
    // that outFish does not send off a fish it did not find.
    EXPECT_FALSE(manager->outFish(other));
    EXPECT_FALSE(manager->removeFish(other));
    EXPECT_FALSE(manager->outFish(nullptr));
    EXPECT_EQ(other->freeSwims, 0);
    EXPECT_EQ(members(school(0)), asFish(row));
}

TEST_F(FormationManagerTest, ASoldMemberLeavesNoPointerBehindAndALeaderIsSucceeded) {
    auto row = tank->addRow(1, 5);
    tank->waterBox->formationCheck();
    Formation* plus = school(0);
    // The three sales leave four, three and then two members; only the last count is too small for
    // the school to go on.
    tank->sell(row[0]);
    EXPECT_TRUE(row[1]->swimsForSchoolOrPair()) << "the second member leads at once";
    tank->sell(row[3]);
    EXPECT_EQ(members(plus), asFish(std::vector<TestFish*>{row[1], row[2], row[4]}));
    // These frames keep the school moving after the sales, so a place or a move that still
    // referred to a sold fish would be used here.
    for (int i = 0; i < 120; ++i) frame();
    // The last departure that leaves two breaks the school up; the formation that follows makes none.
    tank->sell(row[4]);
    EXPECT_EQ(tank->schools()->count(), 0u);
    EXPECT_EQ(row[1]->freeSwims, 1);
    EXPECT_FALSE(row[1]->swimsForSchoolOrPair());
    for (int i = 0; i < 120; ++i) frame();
}

TEST_F(FormationManagerTest, AnAquariumThatGoesStopsItsSchoolsLeaders) {
    auto row = tank->addRow(1, 3);
    // The tank's references go when it is deleted, so the test takes its own. The count of 1
    // further down then shows that the aquarium and its schools have given back theirs.
    for (TestFish* fish : row) fish->retain();
    tank->waterBox->formationCheck();
    ASSERT_TRUE(row[0]->swimsForSchoolOrPair());
    delete tank;
    // The fixture keeps this pointer, so it must not be left pointing at the deleted tank.
    tank = nullptr;
    EXPECT_FALSE(row[0]->swimsForSchoolOrPair()) << "nothing steers the fish of a school that is gone";
    // Unlike a break-up, the end of the aquarium stops the leader without starting a free swim.
    EXPECT_EQ(row[0]->freeSwims, 0);
    frame();
    for (TestFish* fish : row) {
        EXPECT_FALSE(fish->getFormation());
        EXPECT_EQ(fish->getReferenceCount(), 1u) << "only the test holds the fish";
        fish->release();
    }
}

}  // namespace
