/*
 * Follows a breeding pair from its choice to its end: checkPairFish picks two fish, they travel to
 * a meeting point, the second then follows the first with a heart between them, and a birth falls
 * due. Time runs on two tracks that a test has to advance together: pass and frame drive moves and
 * delays, while setClock sets the timestamp from which the birth is reckoned. A pair can end by
 * birth, sale, reload or a general removal, and the tests then expect it to leave the water box's
 * array and its remaining fish to be free for pairing. A pair that is examined after its removal
 * is retained first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchoolsFixture.h"
#include "engine/Array.h"
#include "engine/draw/ParticleSystem.h"
#include "model/PairBox.h"
#include "support/QuietGameScene.h"

namespace {

using aquariumtest::FishRecord;
using aquariumtest::answerWith;
using modeltest::answer;
using schooltest::SchoolTest;
using schooltest::Tank;
using schooltest::TestFish;
using schooltest::kNow;

// The showing scene: it keeps the young fish handed to it.
class NurseryScene : public testsupport::QuietGameScene<> {
public:
    // Keeps the bare pointer without retaining it, so an entry is good only as long as someone
    // else holds the fish. The test reads just the number of entries.
    void delegate_sendNewFish(Fish* fish) override { newFish.push_back(fish); }
    std::vector<Fish*> newFish;
};

class PairBoxTest : public SchoolTest {
protected:
    // A full-grown fish that has not bred.
    TestFish* adult(Fish::FISH_TYPE type, float x, float y, Fish::FISH_RANK rank = 0, Fish::FISH_KIND_TYPE kind = 0,
                    Tank* in = nullptr) {
        // A test that builds its own tank for each case has to pass it here. Otherwise the fish
        // would land in the fixture's aquarium, where the local check does not look.
        TestFish* fish = (in ? in : tank)->add(type, x, y, kind);
        fish->setRank(rank);
        fish->fullGrown();
        return fish;
    }
    PairBox* pair(unsigned index = 0) {
        return static_cast<PairBox*>(tank->waterBox->getPairBoxes()->objectAtIndex(index));
    }
    // Moves only the timestamp. Swims, shows and delayed actions do not advance until pass or
    // frame is called.
    void setClock(int64_t now) { core()->getTimeManager()->setTimeStamp(now); }
    // Two fish of species 5 meet at (400, 300) after `seconds`; the clock then reads kNow + seconds.
    PairBox* meet(TestFish*& first, TestFish*& second, float seconds = 10.f) {
        first = adult(5, 100, 300);
        second = adult(5, 700, 300);
        // The fish start 600 apart and meet halfway, so each has 300 to cover. With the default 10
        // seconds that gives a speed of 30.
        first->speed = second->speed = 300.f / seconds;
        tank->waterBox->checkPairFish();
        // The clock has to be set before the time passes: the birth time is worked out at the
        // moment of meeting, from the timestamp that holds then.
        setClock(kNow + static_cast<int64_t>(seconds));
        pass(seconds);
        return pair();
    }
};

// Both places of the pair are checked, not just which fish are in it, because the first leads
// after the meeting and the second follows.
TEST_F(PairBoxTest, PairsAreLookedForByRankThenHolderOrderWithinOneSpeciesAndKind) {
    struct Fishy {
        Fish::FISH_TYPE type;
        Fish::FISH_RANK rank;
        Fish::FISH_KIND_TYPE kind;
        const char* state;  // "", "bred", "growing", "selling", "scripted"
    };
    struct Case {
        const char* name;
        std::vector<Fishy> fishes;
        int first, second;  // 1-based places in `fishes`; 0 for no pair
    };
    // In the first case place 3 has the highest rank and is chosen first; of the others, places 2
    // and 4 share rank 1, and the later one becomes its partner. In the second case the fish of
    // rank 1 at place 2 comes first and takes the fish of rank 0, hence 2, 1. A fish without a
    // possible partner does not block the search: the lone species 6 is skipped and places 2 and 4
    // pair.
    const Case cases[] = {
        {"super-rare first, then rare from the last", {{5, 0, 0, ""}, {5, 1, 0, ""}, {5, 2, 0, ""}, {5, 1, 0, ""}}, 3, 4},
        {"rank does not matter", {{5, 0, 0, ""}, {5, 1, 0, ""}}, 2, 1},
        {"normal and gold do not pair", {{5, 0, 0, ""}, {5, 0, 1, ""}}, 0, 0},
        {"two gold do", {{5, 0, 1, ""}, {5, 0, 1, ""}}, 1, 2},
        {"other species", {{5, 0, 0, ""}, {6, 0, 0, ""}}, 0, 0},
        {"the first fish with a partner", {{6, 0, 0, ""}, {5, 0, 0, ""}, {7, 0, 0, ""}, {5, 0, 0, ""}}, 2, 4},
        {"a bred fish never pairs", {{5, 0, 0, "bred"}, {5, 0, 0, ""}}, 0, 0},
        {"bred fish are passed over", {{5, 0, 0, "bred"}, {5, 0, 0, ""}, {5, 0, 0, ""}}, 2, 3},
        {"growing", {{5, 0, 0, "growing"}, {5, 0, 0, ""}}, 0, 0},
        {"selling", {{5, 0, 0, ""}, {5, 0, 0, "selling"}}, 0, 0},
        {"under a scripted move", {{5, 0, 0, "scripted"}, {5, 0, 0, ""}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tank local(new WaterBox(answer(R"({"w_i":4})")));
        local.waterBox->release();
        std::vector<TestFish*> made;
        for (const Fishy& f : c.fishes) {
            // Copied into a string because comparing two char pointers with == would compare
            // addresses, not text.
            const std::string state = f.state;
            // A growing fish cannot come from adult(), which ends its growth. It stays null here
            // and is created further down.
            TestFish* fish = state == "growing" ? nullptr
                                                : adult(f.type, 100.f + 50.f * static_cast<float>(made.size()), 300,
                                                        f.rank, f.kind, &local);
            if (state == "bred") fish->born();
            if (state == "selling") fish->setSelling(true);
            if (state == "scripted") fish->setNotControl(true);
            if (state == "growing") {
                // Its growth time is still ahead.
                fish = local.add(f.type, 0, 0, f.kind);
                fish->setFullGrownTimestamp(kNow + 100);
            }
            // Keeps the order of the case's list, so that a 1-based place less one is its index.
            // The size so far also spaces the fish 50 apart.
            made.push_back(fish);
        }
        local.waterBox->checkPairFish();
        engine::Array* pairs = local.waterBox->getPairBoxes();
        if (c.first == 0) {
            EXPECT_EQ(pairs->count(), 0u);
            continue;
        }
        ASSERT_EQ(pairs->count(), 1u);
        auto* formed = static_cast<PairBox*>(pairs->objectAtIndex(0));
        EXPECT_EQ(formed->getFish1(), made[c.first - 1]);
        EXPECT_EQ(formed->getFish2(), made[c.second - 1]);
        EXPECT_TRUE(made[c.first - 1]->getParing());
        EXPECT_TRUE(made[c.second - 1]->getParing());
        // A second check may pair fish that are still free, such as places 1 and 2 of the first
        // case. The loop starts at 1 to leave out the pair already known, and does nothing if no
        // other was made.
        local.waterBox->checkPairFish();
        for (unsigned i = 1; i < pairs->count(); ++i) {
            auto* next = static_cast<PairBox*>(pairs->objectAtIndex(i));
            for (Fish* paired : {formed->getFish1(), formed->getFish2()}) {
                EXPECT_NE(next->getFish1(), paired) << "a paired fish is not paired again";
                EXPECT_NE(next->getFish2(), paired);
            }
        }
        // Ended here, while the local tank and its fish still exist.
        local.waterBox->removeAllPairBox();
    }
}

TEST_F(PairBoxTest, NoPairFormsWhenFishAndPairsFillTheCapacity) {
    adult(5, 100, 300);
    adult(5, 200, 300);
    adult(6, 300, 300);
    adult(6, 400, 300);
    // Fish and pairs together must stay below this number, so a pair reserves room for its young.
    // With 5, the first check sees 4 + 0 and makes a pair, and the second sees 4 + 1 and makes
    // none. With 6, 4 + 1 is below the limit again.
    core()->getPlayer()->setFishCount(5);
    tank->waterBox->checkPairFish();
    EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 1u) << "4 fish and no pair";
    tank->waterBox->checkPairFish();
    EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 1u) << "4 fish and 1 pair";
    core()->getPlayer()->setFishCount(6);
    tank->waterBox->checkPairFish();
    EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 2u);
}

TEST_F(PairBoxTest, TheMeetingTakesTheTravelTimeAndTheBirthIsDueThirtySecondsAfterForming) {
    struct Case {
        float speed1, speed2;  // design points per second
        float distance;        // from fish 1 to the meeting point
        float travel;          // seconds
        int64_t afterMeeting;  // seconds from the meeting to the birth
    };
    // The travel time is the distance over the faster fish's speed: 1050 / 30 = 35, and 300 / 60 =
    // 5. The last case is timed as if the fish swam at 30 although both are set to 5: 150 / 30 =
    // 5. Both fish arrive together, whatever their own speeds.
    for (const Case& c : {Case{30, 30, 300, 10, 20}, Case{30, 10, 1050, 35, 1}, Case{20, 60, 300, 5, 25},
                          Case{5, 5, 150, 5, 25}}) {
        SCOPED_TRACE(::testing::Message() << "distance " << c.distance << " speeds " << c.speed1 << ", " << c.speed2);
        Tank local(new WaterBox(answer(R"({"w_i":4})")));
        local.waterBox->release();
        // The case before left the clock at its meeting time, and the due time is compared with
        // kNow.
        setClock(kNow);
        TestFish* first = adult(5, 100, 300, 0, 0, &local);
        // Twice the distance apart, which puts the meeting point halfway even when the speeds
        // differ.
        TestFish* second = adult(5, 100 + 2 * c.distance, 300, 0, 0, &local);
        first->speed = c.speed1;
        second->speed = c.speed2;
        local.waterBox->checkPairFish();
        auto* formed = static_cast<PairBox*>(local.waterBox->getPairBoxes()->objectAtIndex(0));
        EXPECT_EQ(formed->crossPoint(), engine::Vec2(100 + c.distance, 300));
        // A flipped sprite faces right. The first fish starts to the left of the meeting point and
        // the second to the right of it.
        EXPECT_TRUE(first->getSprite()->isFlipX()) << "turned toward the meeting point";
        EXPECT_FALSE(second->getSprite()->isFlipX());
        // The zero-length frame comes first, so that the two after it add up to the exact travel
        // time: one ends 0.05 seconds short of the meeting, the other completes it.
        frame(0.f);
        frame(c.travel - 0.05f);
        EXPECT_FALSE(formed->getChasing()) << "still on the way";
        setClock(kNow + static_cast<int64_t>(c.travel));
        frame(0.05f);
        EXPECT_TRUE(formed->getChasing());
        EXPECT_EQ(first->getSprite()->getPosition(), engine::Vec2(100 + c.distance, 300));
        EXPECT_EQ(second->getSprite()->getPosition(), engine::Vec2(100 + c.distance, 300));
        // Meeting and waiting normally add up to 30 seconds from the forming: 10 + 20, or 5 + 25.
        // A journey of 35 has used up the 30 already, so the wait becomes 1 second and not a
        // negative one.
        EXPECT_EQ(formed->getWillBornTimestamp(), kNow + static_cast<int64_t>(c.travel) + c.afterMeeting);
        EXPECT_EQ(first->freeSwims, 1) << "the leading fish swims on";
        EXPECT_EQ(second->freeSwims, 0) << "the other follows it";
        local.waterBox->removeAllPairBox();
    }
}

// Species 73 does not swim to a meeting. Each fish is given a show at the midpoint, and the end of
// a show takes the place of the arrival. The birth is counted from that end, here kNow + 7 + 26,
// so a longer show pushes it back.
TEST_F(PairBoxTest, TheSpeciesThatStaysInPlaceShowsItselfAndIsDue26SecondsAfter) {
    for (bool firstOnLeft : {true, false}) {
        SCOPED_TRACE(firstOnLeft);
        Tank local(new WaterBox(answer(R"({"w_i":4})")));
        local.waterBox->release();
        TestFish* first = adult(73, firstOnLeft ? 100 : 300, 300, 0, 0, &local);
        TestFish* second = adult(73, firstOnLeft ? 300 : 100, 300, 0, 0, &local);
        local.waterBox->checkPairFish();
        auto* formed = static_cast<PairBox*>(local.waterBox->getPairBoxes()->objectAtIndex(0));
        ASSERT_EQ(formed->getFish1(), first);
        // The flip follows from the side a fish is on, not from its role in the pair: the one on
        // the left is flipped. Running both arrangements tells the two apart.
        EXPECT_EQ(first->showFlip, firstOnLeft);
        EXPECT_EQ(second->showFlip, !firstOnLeft);
        EXPECT_EQ(first->showPoint, engine::Vec2(200, 300));
        TestFish* flipped = firstOnLeft ? first : second;
        TestFish* other = firstOnLeft ? second : first;
        // Just one of the two shows carries the callback, so the meeting is completed once
        // although two shows run.
        EXPECT_NE(flipped->showEnd, nullptr) << "the flipped one's show ends the meeting";
        EXPECT_EQ(other->showEnd, nullptr);
        // Set before the show ends, because the end of the show fixes the birth time from this
        // value.
        setClock(kNow + 7);
        flipped->endShow();
        frame();
        EXPECT_TRUE(formed->getChasing());
        EXPECT_EQ(formed->getWillBornTimestamp(), kNow + 7 + 26);
        EXPECT_EQ(first->freeSwims, 0) << "it stays where it is";
        const engine::Vec2 before = second->getSprite()->getPosition();
        local.waterBox->chase();
        EXPECT_EQ(second->getSprite()->getPosition(), before) << "no chase for it";
        local.waterBox->removeAllPairBox();
        setClock(kNow);
    }
}

TEST_F(PairBoxTest, TheSecondFishFollowsHalfABodyBehindAndBelowWithTheHeartBetween) {
    TestFish* first = nullptr;
    TestFish* second = nullptr;
    PairBox* formed = meet(first, second);
    ASSERT_TRUE(formed->getChasing());
    ASSERT_NE(formed->getHeartParticle(), nullptr);
    // The heart's position therefore marks the middle of its lower edge, and it rises above the
    // midpoint between the fish.
    EXPECT_EQ(formed->getHeartParticle()->getAnchorPoint(), engine::Vec2(0.5f, 0.f));
    EXPECT_EQ(formed->getHeartParticle()->getPosition(), engine::Vec2(400, 300)) << "at the leader when it appears";
    struct Case {
        bool flipped;
        engine::Vec2 follower;
    };
    // The follower is 20 behind and 10 below the leader. Behind depends on the facing: a flipped
    // leader faces right, so the follower is at 400 - 20 = 380, otherwise at 420. The heart goes
    // halfway, to (390, 295) in the first case.
    for (const Case& c : {Case{true, engine::Vec2(380, 290)}, Case{false, engine::Vec2(420, 290)}}) {
        // Placed by hand, so the expected positions do not depend on where the leader's free swim
        // has taken it.
        first->getSprite()->setPosition(400, 300);
        first->getSprite()->setFlipX(c.flipped);
        first->getSprite()->setRotation(12);
        tank->waterBox->chase();
        EXPECT_EQ(second->getSprite()->getPosition(), c.follower);
        EXPECT_EQ(second->getSprite()->isFlipX(), c.flipped);
        EXPECT_EQ(second->getSprite()->getRotation(), 12.f);
        EXPECT_EQ(formed->getHeartParticle()->getPosition(), (engine::Vec2(400, 300) + c.follower) * 0.5f);
    }
}

// The margin excludes its own edge: at exactly two seconds before the birth time the answer is
// still no, at one second before it is yes. It remains yes after the time has passed, as long as
// the pair is there.
TEST_F(PairBoxTest, ABirthIsDueSoonFromTwoSecondsBeforeItsTime) {
    TestFish* first = nullptr;
    TestFish* second = nullptr;
    PairBox* formed = meet(first, second);
    const int64_t due = formed->getWillBornTimestamp();
    core()->getPlayer()->setEventBit(0);  // no request, so the pair stays due
    for (const auto& c : {std::make_pair(due - 3, false), std::make_pair(due - 2, false),
                          std::make_pair(due - 1, true), std::make_pair(due, true), std::make_pair(due + 60, true)}) {
        setClock(c.first);
        // Runs at and after the due time too, so a birth request would go out from here if the
        // tutorial did not hold it back.
        tank->waterBox->chase();
        EXPECT_EQ(tank->waterBox->checkBornSoonPair(), c.second) << c.first - due;
    }
    EXPECT_FALSE(formed->getFinishedRequest()) << "during the tutorial no birth is asked for";
    tank->waterBox->removeAllPairBox();
    EXPECT_FALSE(tank->waterBox->checkBornSoonPair());
}

TEST_F(PairBoxTest, AReleasedPairStopsItsRetryAndNeverTouchesItsFishAgain) {
    TestFish* first = nullptr;
    TestFish* second = nullptr;
    PairBox* formed = meet(first, second);
    // Keeps the box alive after its removal, so that the late calls further down have an object to
    // arrive at.
    formed->retain();
    setClock(formed->getWillBornTimestamp());
    core()->getPlayer()->setEventBit(0);  // the retry would find the tutorial running and send nothing
    // The server client found no network: the request waits for its retry.
    formed->_bornOffline(nullptr);
    EXPECT_EQ(formed->getNumberOfRunningActions(), 1u) << "the retry waits";
    EXPECT_TRUE(tank->waterBox->checkBornSoonPair());
    // The retry has two waits in a row, five seconds and then a tenth. 5.05 falls between their
    // ends, so the first is over and the second is the one action running.
    pass(5.05f);
    EXPECT_EQ(formed->getNumberOfRunningActions(), 1u) << "then waits a tenth more before sending";

    tank->waterBox->removeAllPairBox();
    EXPECT_EQ(formed->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(formed->getFish1(), nullptr);
    EXPECT_FALSE(first->getParing());
    EXPECT_FALSE(second->getParing());
    // The leader was sent off once at the meeting and once more at the release, which makes two.
    // The follower swam behind it until the release, so it has one.
    EXPECT_EQ(first->freeSwims, 2);
    EXPECT_EQ(second->freeSwims, 1);
    EXPECT_EQ(formed->getHeartParticle(), nullptr);
    EXPECT_EQ(formed->getReferenceCount(), 1u) << "only the test holds it now";
    // Three calls that come too late. The pair has let go of its fish by now, so each has to
    // return without reading them and without starting a new action.
    formed->born();
    formed->startChase();
    formed->_bornError();
    EXPECT_EQ(formed->getNumberOfRunningActions(), 0u);
    formed->release();
    // Runs well past the retry's wait after the test's own reference is gone, so an action left
    // behind would act on a box that no longer exists.
    pass(20.f);
}

TEST_F(PairBoxTest, APairReleasedOnItsWayShowsNoHeartWhenTheWayEnds) {
    TestFish* first = adult(5, 100, 300);
    TestFish* second = adult(5, 700, 300);
    tank->waterBox->checkPairFish();
    PairBox* formed = pair();
    formed->retain();
    // Ends the pair in the middle of the swim. The 20 seconds after the removal give a move or an
    // arrival callback that was left over ample time to fire.
    pass(3.f);
    tank->waterBox->removeAllPairBox();
    EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 0u);
    EXPECT_FALSE(first->swimsForSchoolOrPair()) << "the meeting move stopped";
    pass(20.f);
    EXPECT_FALSE(formed->getChasing());
    EXPECT_EQ(formed->getHeartParticle(), nullptr);
    EXPECT_FALSE(first->getParing());
    EXPECT_FALSE(second->getParing());
    formed->release();
}

TEST_F(PairBoxTest, AReloadReleasesThePairsOfFishThatHaveBred) {
    TestFish* a = adult(5, 100, 300);
    TestFish* b = adult(5, 200, 300);
    tank->waterBox->checkPairFish();
    // Added after the first check, so that the first pair is a and b and the second check has only
    // these two left to pair.
    TestFish* c = adult(6, 300, 300);
    TestFish* d = adult(6, 400, 300);
    tank->waterBox->checkPairFish();
    ASSERT_EQ(tank->waterBox->getPairBoxes()->count(), 2u);
    // One bred fish is enough to end the pair. Its partner c, which has not bred, is freed with
    // it, while the pair of a and b keeps its place and its flags.
    d->born();
    tank->waterBox->reloadPairBox();
    ASSERT_EQ(tank->waterBox->getPairBoxes()->count(), 1u);
    EXPECT_EQ(pair()->getFish1(), a);
    EXPECT_TRUE(b->getParing());
    EXPECT_FALSE(c->getParing());
    EXPECT_FALSE(d->getParing());
}

// The sale happens once while the fish are still on their way and once while the second follows
// the first, since different moves and objects refer to the sold fish in each phase.
TEST_F(PairBoxTest, AFishSoldWhilePairedEndsThePairAndIsNotReachedAgain) {
    for (bool chasing : {false, true}) {
        SCOPED_TRACE(chasing);
        TestFish* first = nullptr;
        TestFish* second = nullptr;
        if (chasing) {
            meet(first, second);
        } else {
            first = adult(5, 100, 300);
            second = adult(5, 700, 300);
            tank->waterBox->checkPairFish();
        }
        TestFish* partner = first;
        tank->sell(second);
        EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 0u);
        EXPECT_FALSE(partner->getParing());
        // At least one, not exactly one: after a meeting the leader already has a free swim
        // counted, and the end of the pair adds another.
        EXPECT_GE(partner->freeSwims, 1);
        // Enough rounds of chasing and waiting to outlast the journey, the heart and any timer of
        // the pair, so a leftover reference to the sold fish would be used.
        for (int i = 0; i < 10; ++i) {
            tank->waterBox->chase();
            pass(3.f);
        }
        tank->waterBox->removeAllPairBox();
        // The fixture's tank serves both rounds, so the partner goes as well and the clock, which
        // meet() moved on, is set back.
        tank->sell(partner);
        setClock(kNow);
    }
}

TEST_F(PairBoxTest, FishThatBeginToPairLeaveTheirSchool) {
    auto row = tank->addRow(1, 4);
    // All four are kept growing at first, which stops them from pairing but not from schooling.
    // Later only the fish at 1 and 3 are made adult, so the pair can be no other.
    for (TestFish* fish : row) fish->setFullGrownTimestamp(kNow + 100);
    tank->waterBox->formationCheck();
    ASSERT_EQ(tank->schools()->count(), 1u);
    for (int i : {1, 3}) row[static_cast<std::size_t>(i)]->fullGrown();
    // No formation check follows: pairing itself has to take the two out of the school. Four less
    // two leaves two, below the three that a school of species 1 needs.
    tank->waterBox->checkPairFish();
    ASSERT_EQ(tank->waterBox->getPairBoxes()->count(), 1u);
    EXPECT_EQ(tank->schools()->count(), 0u) << "two left: the school broke up, and the rest are too few";
    for (TestFish* fish : row) EXPECT_FALSE(fish->getFormation());
    EXPECT_TRUE(row[1]->getParing());
    EXPECT_TRUE(row[3]->getParing());
    EXPECT_FALSE(row[0]->getParing());
}

TEST_F(PairBoxTest, TheBirthAnswerPlacesEachYoungFishBetweenItsParentsAndRegroupsTheSchools) {
    struct Case {
        std::vector<FishRecord> records;
        unsigned made;
    };
    // A record makes a fish only if its first number equals the water box's w_i, which is 3 here.
    // The record with 9 is therefore ignored, just as an empty answer adds nothing, yet the pair
    // ends in both cases.
    for (const Case& c : {Case{{FishRecord(3, 501, 1)}, 1}, Case{{FishRecord(3, 502, 1), FishRecord(3, 503, 1)}, 2},
                          Case{{}, 0}, Case{{FishRecord(9, 504, 1)}, 0}}) {
        SCOPED_TRACE(c.records.size());
        Tank local(new WaterBox(answer(R"({"w_i":3})")));
        local.waterBox->release();
        NurseryScene scene;
        core()->setDelegate(&scene);
        // Two schooling fish of species 1 wait for a third.
        auto waiting = local.addRow(1, 2, 100, 100);
        TestFish* first = adult(5, 100, 300, 0, 0, &local);
        TestFish* second = adult(5, 500, 300, 0, 0, &local);
        local.waterBox->checkPairFish();
        auto* formed = static_cast<PairBox*>(local.waterBox->getPairBoxes()->objectAtIndex(0));
        formed->retain();
        // Read before the answer arrives, because the answer releases the pair.
        const engine::Vec2 between = formed->crossPoint();
        // Called directly, in place of a reply from the server. It ends the pair, adds the young,
        // hands them to the scene and forms the schools anew, all before it returns.
        formed->_bornSuccess(answerWith(c.records));
        EXPECT_EQ(local.waterBox->getPairBoxes()->count(), 0u);
        EXPECT_FALSE(first->getParing());
        EXPECT_FALSE(second->getParing());
        // Four older fish: the two that wait for a third and the two parents.
        EXPECT_EQ(static_cast<unsigned>(local.waterBox->getFishHolderCount()), 4u + c.made);
        unsigned placed = 0;
        for (engine::Ref* object : *local.waterBox->getFishes()) {
            auto* fish = static_cast<Fish*>(object);
            // The records use ids from 501 on, which separates the young fish from the older ones
            // in the same list.
            if (fish->getId() < 500) continue;
            ++placed;
            EXPECT_EQ(fish->getSprite()->getPosition(), between);
        }
        EXPECT_EQ(placed, c.made);
        EXPECT_EQ(scene.newFish.size(), c.made) << "each one is handed to the scene";
        // A young fish of species 1 is the third that the waiting two needed.
        EXPECT_EQ(local.schools()->count(), c.made > 0 ? 1u : 0u);
        formed->_bornSuccess(answerWith(c.records));
        EXPECT_EQ(static_cast<unsigned>(local.waterBox->getFishHolderCount()), 4u + c.made)
            << "a released pair ignores a late answer";
        formed->release();
        // The scene lives on the stack of this round, so the core must let go of it before the
        // round ends.
        core()->setDelegate(nullptr);
        (void)waiting;
    }
}

}  // namespace

namespace {

TEST_F(PairBoxTest, EmptyingTheAquariumEndsItsPairsAndSchools) {
    auto row = tank->addRow(1, 4);
    // Growing fish can school but not pair, so the pair made below consists of the two adults of
    // species 5.
    for (TestFish* fish : row) fish->setFullGrownTimestamp(kNow + 100);
    tank->waterBox->formationCheck();
    TestFish* first = adult(5, 100, 300);
    TestFish* second = adult(5, 700, 300);
    tank->waterBox->checkPairFish();
    ASSERT_EQ(tank->waterBox->getPairBoxes()->count(), 1u);
    ASSERT_EQ(tank->schools()->count(), 1u);
    // No check is run after this call, so the removal itself has to end the pair and break up the
    // school.
    tank->waterBox->removeFishAll();
    EXPECT_EQ(tank->waterBox->getFishHolderCount(), 0);
    EXPECT_EQ(tank->waterBox->getPairBoxes()->count(), 0u);
    EXPECT_EQ(tank->schools()->count(), 0u);
    EXPECT_FALSE(first->getParing());
    EXPECT_FALSE(second->getParing());
    for (TestFish* fish : row) EXPECT_FALSE(fish->getFormation());
    frame();
    // The tank's own list holds one reference to each fish. A higher count would mean that a
    // holder, pair, school or running move still kept it.
    for (TestFish* fish : tank->fishes) EXPECT_EQ(fish->getReferenceCount(), 1u) << "nothing of the aquarium holds it";
}

}  // namespace
