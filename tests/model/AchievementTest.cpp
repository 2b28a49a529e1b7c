/*
 * Checks how JSON answers fill the achievement lists and the daily mission flags, and how both
 * behave when changed directly. Numbered keys are read into a cleared and a received list, where a
 * missing index ends the run and a wrong type is passed over. For the daily flags a number sets or
 * resets its mission, and anything else leaves it alone. The last test sends one answer through
 * the player and reads the result both from the player and from the objects it holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelFixture.h"
#include "engine/Array.h"
#include "engine/Values.h"
#include "model/Achievement.h"
#include "model/DailyMission.h"
#include "model/Player.h"

using modeltest::answer;

namespace {

// Unboxes the integers into a vector, so that one comparison covers values, order and duplicates.
// The cast is unchecked: the array must hold nothing but Integer objects.
std::vector<int> idsOf(const engine::Array* ids) {
    std::vector<int> values;
    for (engine::Ref* object : *ids) values.push_back(static_cast<engine::Integer*>(object)->getValue());
    return values;
}

struct ListCase {
    const char* name;
    const char* json;
    std::vector<int> cleared;
    std::vector<int> received;
};

class AchievementListsTest : public testing::TestWithParam<ListCase> {};

TEST_P(AchievementListsTest, ReadsEachRunUpToTheFirstMissingIndex) {
    const ListCase& c = GetParam();
    Achievement* achievement = new Achievement();
    achievement->setupData(answer(c.json));
    EXPECT_EQ(idsOf(achievement->getClearedAchievementIds()), c.cleared);
    EXPECT_EQ(idsOf(achievement->getReceivedAchievementIds()), c.received);
    // The counts are compared with the list lengths, so a duplicate id has to count twice here, as
    // in DuplicatesKeptInOrder.
    EXPECT_EQ(achievement->countClear(), static_cast<int>(c.cleared.size()));
    EXPECT_EQ(achievement->countReceived(), static_cast<int>(c.received.size()));
    achievement->release();
}

// In GapEndsTheRun index 2 is missing, so the 9 at index 3 is not reached. Fractions are cut
// toward zero: 3.9 gives 3 and -2.5 gives -2. The lowest int is written as -2147483647 - 1 because
// the literal 2147483648 does not fit an int before the minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Answers, AchievementListsTest,
    testing::Values(
        ListCase{"Empty", "{}", {}, {}},
        ListCase{"GapEndsTheRun", R"({"mca_ids_0":5,"mca_ids_1":7,"mca_ids_3":9})", {5, 7}, {}},
        ListCase{"BothLists", R"({"mca_ids_0":1,"mca_ids_1":2,"mra_ids_0":1})", {1, 2}, {1}},
        ListCase{"NoIndexZero", R"({"mca_ids_1":4,"mra_ids_1":4})", {}, {}},
        ListCase{"FractionsTruncate", R"({"mca_ids_0":3.9,"mca_ids_1":-2.5})", {3, -2}, {}},
        ListCase{"HugeNumbersSaturate", R"({"mca_ids_0":1e300,"mca_ids_1":-1e300})", {2147483647, -2147483647 - 1},
                 {}},
        // A present entry of another type is passed over; the run goes on.
        ListCase{"WrongTypesSkipped", R"({"mca_ids_0":"12","mca_ids_1":null,"mca_ids_2":{},"mca_ids_3":8})", {8}, {}},
        ListCase{"DuplicatesKeptInOrder", R"({"mca_ids_0":6,"mca_ids_1":6,"mca_ids_2":2})", {6, 6, 2}, {}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(AchievementTest, ClearAddsAnIdOnceWhileSetupAppendsEveryArrival) {
    Achievement* achievement = new Achievement();
    achievement->clear(10);
    achievement->clear(10);
    EXPECT_EQ(achievement->countClear(), 1);
    EXPECT_TRUE(achievement->isClear(10));
    EXPECT_FALSE(achievement->isReceived(10));

    // The answer's lists are appended as they come, listed or not.
    achievement->setupData(answer(R"({"mca_ids_0":10})"));
    // One entry comes from clear(10) and one from the answer: setupData does not look for an id
    // already in the list, while clear does.
    EXPECT_EQ(achievement->countClear(), 2);
    EXPECT_TRUE(achievement->isClear(10));

    achievement->received(10);
    achievement->received(10);
    EXPECT_EQ(achievement->countReceived(), 1);
    EXPECT_TRUE(achievement->isReceived(10));
    EXPECT_FALSE(achievement->isClear(11));
    achievement->release();
}

TEST(AchievementTest, ARunLongerThanTheCapStopsAtTheCap) {
    JsonMap response;
    // Writes five more keys than the cap, without a gap and all of them numbers, so that nothing
    // but the cap can end the run.
    for (int i = 0; i < Achievement::kMaxIdsPerAnswer + 5; ++i) {
        // picojson keeps numbers as doubles, hence the cast.
        response["mca_ids_" + std::to_string(i)] = picojson::value(static_cast<double>(i));
    }
    Achievement* achievement = new Achievement();
    achievement->setupData(response);
    EXPECT_EQ(achievement->countClear(), Achievement::kMaxIdsPerAnswer);
    achievement->release();
}

// Both vectors need one entry per mission, since the test indexes them up to kMissionCount without
// a bounds check.
struct DailyCase {
    const char* name;
    const char* json;
    // Missions before the answer, then after it.
    std::vector<bool> before;
    std::vector<bool> after;
};

class DailyMissionSetupTest : public testing::TestWithParam<DailyCase> {};

TEST_P(DailyMissionSetupTest, SetsTheFlagsTheAnswerCarries) {
    const DailyCase& c = GetParam();
    DailyMission* daily = new DailyMission();
    for (int n = 0; n < DailyMission::kMissionCount; ++n) {
        if (c.before[n]) daily->clearMission(n);
    }
    daily->setupData(answer(c.json));
    // The six getters are listed by hand so that each can be compared with isClearedMission for
    // the same number; a getter tied to the wrong flag would show up.
    const bool flags[] = {daily->getMission0(), daily->getMission1(), daily->getMission2(),
                          daily->getMission3(), daily->getMission4(), daily->getMission5()};
    for (int n = 0; n < DailyMission::kMissionCount; ++n) {
        EXPECT_EQ(flags[n], static_cast<bool>(c.after[n])) << "mission " << n;
        EXPECT_EQ(daily->isClearedMission(n), static_cast<bool>(c.after[n])) << "mission " << n;
    }
    daily->release();
}

// In FractionIsNotZero 0.5 clears the mission, so the value is not cut to an integer before the
// test for zero. In AllSix the -1 keeps mission 5 cleared, as a negative number is not zero
// either. WrongTypesLeaveFlags starts with missions 1 and 3 cleared and 0 and 2 open, so a flag
// changed in either direction would be noticed.
INSTANTIATE_TEST_SUITE_P(
    Answers, DailyMissionSetupTest,
    testing::Values(
        DailyCase{"NonZeroClears", R"({"day_3":2})", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0}},
        DailyCase{"ZeroOpensAgain", R"({"day_3":0})", {1, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 1, 1}},
        DailyCase{"MissingKeysLeaveFlags", "{}", {1, 0, 1, 0, 1, 0}, {1, 0, 1, 0, 1, 0}},
        DailyCase{"AllSix", R"({"day_0":1,"day_1":0,"day_2":1,"day_3":0,"day_4":1,"day_5":-1})",
                  {0, 1, 0, 1, 0, 1}, {1, 0, 1, 0, 1, 1}},
        DailyCase{"FractionIsNotZero", R"({"day_1":0.5})", {0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0}},
        DailyCase{"WrongTypesLeaveFlags", R"({"day_0":"1","day_1":true,"day_2":null,"day_3":[1]})",
                  {0, 1, 0, 1, 0, 0}, {0, 1, 0, 1, 0, 0}},
        DailyCase{"HugeNumberClears", R"({"day_5":1e308})", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}},
        DailyCase{"OtherDaysIgnored", R"({"day_6":1,"day_-1":1})", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<DailyCase>& info) { return std::string(info.param.name); });

TEST(DailyMissionTest, MissionNumbersOutsideZeroToFiveChangeNothing) {
    DailyMission* daily = new DailyMission();
    // Covers both neighbours of the valid range 0 to 5, and the lowest int, which a check that
    // negates the number could not handle.
    for (int n : {-1, 6, 100, -2147483647 - 1}) {
        daily->clearMission(n);
        EXPECT_FALSE(daily->isClearedMission(n)) << n;
    }
    // The real missions are looked at again, because a stray number might have set one of them
    // instead of being ignored.
    for (int n = 0; n < DailyMission::kMissionCount; ++n) EXPECT_FALSE(daily->isClearedMission(n)) << n;
    daily->clearMission(5);
    EXPECT_TRUE(daily->getMission5());
    // Set by number and reset through the setter: both ways must reach the same flag.
    daily->setMission5(false);
    EXPECT_FALSE(daily->isClearedMission(5));
    daily->release();
}

TEST(PlayerAchievementTest, ThePlayerFillsAndForwardsToItsHolders) {
    Player* player = new Player();
    // One answer carries the keys of both lists and of the daily missions, so a single call has to
    // fill two different objects.
    player->initPlayerData(answer(R"({"mca_ids_0":3,"mca_ids_1":4,"mra_ids_0":3,"day_2":1})"), false);
    EXPECT_TRUE(player->isClearedAchievement(3));
    EXPECT_TRUE(player->isClearedAchievement(4));
    EXPECT_FALSE(player->isClearedAchievement(5));
    EXPECT_TRUE(player->isReceivedAchievement(3));
    EXPECT_FALSE(player->isReceivedAchievement(4));
    EXPECT_EQ(player->countClearAchievement(), 2);
    EXPECT_TRUE(player->getDailyMission()->isClearedMission(2));

    // Written through the player and read from the Achievement object below, which shows that the
    // player keeps no list of its own beside it. The count goes from 2 to 3.
    player->clearAchievement(5);
    player->receivedAchievement(4);
    EXPECT_EQ(player->countClearAchievement(), 3);
    EXPECT_TRUE(player->getAchievement()->isClear(5));
    EXPECT_TRUE(player->getAchievement()->isReceived(4));
    player->release();
}

}  // namespace
