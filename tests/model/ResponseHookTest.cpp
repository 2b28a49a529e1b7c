/*
 * Checks what the game core does with the extra news a server answer can carry: achievements,
 * daily missions and a ranking placement. Each test passes a parsed answer to the core's response
 * check and then reads the event queue, the player's marks and the coins. The queue is turned into
 * text lines first, so one comparison covers the kind, the values and the order of the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "Util/PNAtlas.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "model/AtlasManager.h"
#include "model/DailyMission.h"
#include "model/Event.h"
#include "model/EventManager.h"
#include "model/Player.h"

using modeltest::answer;

namespace {

// The queue as lines: "achievement 5", "daily 2", "rank 2026 7 3 120", "other".
std::vector<std::string> queued(EventManager* events) {
    std::vector<std::string> lines;
    for (engine::Ref* object : *events->getEvents()) {
        auto* event = static_cast<Event*>(object);
        // Each lookup gives null for an event of another kind, so the first that succeeds settles
        // the line.
        if (AchievementEvent* achievement = EventManager::achievementEvent(event)) {
            lines.push_back("achievement " + std::to_string(achievement->getAchievementId()));
        } else if (DailyEvent* daily = EventManager::dailyEvent(event)) {
            lines.push_back("daily " + std::to_string(daily->getDailyId()));
        } else if (FavoriteRankInEvent* rank = EventManager::favoriteRankInEvent(event)) {
            lines.push_back("rank " + std::to_string(rank->getYear()) + " " + std::to_string(rank->getMonth()) + " " +
                            std::to_string(rank->getRank()) + " " + std::to_string(rank->getValue()));
        } else {
            // An unknown kind still adds a line, so an unexpected event breaks the comparison
            // instead of going unseen.
            lines.push_back("other");
        }
    }
    return lines;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct HookCase {
    const char* name;
    const char* json;
    std::vector<std::string> events;
    std::vector<int> clearedMissions;
    int freeCoins;  // 500 before the answer
};

class ResponseHookTest : public modeltest::ModelTest, public testing::WithParamInterface<HookCase> {
protected:
    // Starts from a player with some history, so a case can tell an unchanged value from one set
    // by the answer.
    void SetUp() override {
        ModelTest::SetUp();
        // Achievement 9 is cleared already; the player holds 500 free coins.
        player()->initPlayerData(answer(R"({"mca_ids_0":9,"gold":500})"), false);
    }
    Player* player() { return core()->getPlayer(); }
};

TEST_P(ResponseHookTest, QueuesAndMarksWhatTheAnswerReports) {
    const HookCase& c = GetParam();
    core()->checkResponseData(answer(c.json));
    EXPECT_EQ(queued(core()->getEventManager()), c.events);
    // Goes through all missions, not just the expected ones, so a mission marked by mistake fails
    // too.
    for (int mission = 0; mission < DailyMission::kMissionCount; ++mission) {
        bool expected = false;
        for (int cleared : c.clearedMissions) expected = expected || cleared == mission;
        EXPECT_EQ(player()->getDailyMission()->isClearedMission(mission), expected) << "mission " << mission;
    }
    EXPECT_EQ(player()->getSystemGold(), c.freeCoins);
}

// Achievement keys are read from 0 until one is missing, while a value of another type is skipped.
// A mission counts by its key alone, even with null or 0. Coins are taken when a mission other
// than 0 is reported: 800 replaces 500 with missions 0 and 2, but not with mission 0 alone. A
// ranking needs its four numbers, and 120.9 is cut to 120. The order is achievements, missions
// from 1 up, mission 0, ranking.
INSTANTIATE_TEST_SUITE_P(
    Answers, ResponseHookTest,
    testing::Values(
        HookCase{"Nothing", "{}", {}, {}, 500},
        HookCase{"AchievementGapEndsTheRun", R"({"pca_ids_0":4,"pca_ids_2":6})", {"achievement 4"}, {}, 500},
        HookCase{"ClearedAchievementQueuesNothing", R"({"pca_ids_0":9,"pca_ids_1":10})", {"achievement 10"}, {},
                 500},
        HookCase{"RepeatedAchievementQueuesOnce", R"({"pca_ids_0":11,"pca_ids_1":11})", {"achievement 11"}, {}, 500},
        HookCase{"AchievementOfAnotherTypeIsPassedOver", R"({"pca_ids_0":"12","pca_ids_1":13})", {"achievement 13"},
                 {}, 500},
        HookCase{"MissionsThenMissionZero", R"({"day_p_0":1,"day_p_2":1,"gold":800})", {"daily 2", "daily 0"}, {0, 2},
                 800},
        HookCase{"MissionZeroAloneKeepsTheCoins", R"({"day_p_0":1,"gold":800})", {"daily 0"}, {0}, 500},
        HookCase{"AllMissionsInOrder", R"({"day_p_5":0,"day_p_3":"x","day_p_1":null,"gold":1e20})",
                 {"daily 1", "daily 3", "daily 5"}, {1, 3, 5}, 2147483647},
        HookCase{"MissionWithCoinsOfAnotherType", R"({"day_p_4":1,"gold":"800"})", {"daily 4"}, {4}, 500},
        HookCase{"MissionWithoutCoins", R"({"day_p_4":1})", {"daily 4"}, {4}, 500},
        HookCase{"RankPlacement", R"({"f_r_in_y":2026,"f_r_in_m":7,"f_r_in_r":3,"f_r_in_v":120.9})",
                 {"rank 2026 7 3 120"}, {}, 500},
        HookCase{"RankWithoutValue", R"({"f_r_in_y":2026,"f_r_in_m":7,"f_r_in_r":3})", {}, {}, 500},
        HookCase{"RankOfAnotherType", R"({"f_r_in_y":2026,"f_r_in_m":"7","f_r_in_r":3,"f_r_in_v":1})", {}, {}, 500},
        HookCase{"EverythingInOrder",
                 R"({"f_r_in_y":1,"f_r_in_m":2,"f_r_in_r":3,"f_r_in_v":4,"day_p_0":1,"day_p_1":1,"pca_ids_0":7})",
                 {"achievement 7", "daily 1", "daily 0", "rank 1 2 3 4"}, {0, 1}, 500}),
    [](const testing::TestParamInfo<HookCase>& info) { return std::string(info.param.name); });

class ResponseHookMarksTest : public modeltest::ModelTest {};

// The first report also marks the achievement as cleared, and that mark keeps the second one out
// of the queue.
TEST_F(ResponseHookMarksTest, AnAchievementIsQueuedOnlyTheFirstTimeItIsReported) {
    core()->checkResponseData(answer(R"({"pca_ids_0":21})"));
    EXPECT_TRUE(core()->getPlayer()->isClearedAchievement(21));
    core()->checkResponseData(answer(R"({"pca_ids_0":21})"));
    EXPECT_EQ(queued(core()->getEventManager()), (std::vector<std::string>{"achievement 21"}));
}

// The label shows both parts of the gold, so 350 from the answer and 20 bought make 370.
TEST_F(ResponseHookMarksTest, MissionCoinsRewriteTheCoinLabels) {
    engine::LabelAtlas* coins = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_COIN, 0);
    ASSERT_NE(coins, nullptr);
    core()->getAtlasManager()->addGoldAtlases(coins);
    core()->getPlayer()->initPlayerData(answer(R"({"purchase_gold":20})"), false);
    core()->checkResponseData(answer(R"({"day_p_3":1,"gold":350})"));
    EXPECT_EQ(coins->getString(), "370");
    core()->getAtlasManager()->removeGoldAtlases(coins);
    // Mission 3 is cleared already, and the label is no longer registered, so it must keep its old
    // text whatever the coins become.
    core()->checkResponseData(answer(R"({"day_p_3":1,"gold":1})"));
    EXPECT_EQ(coins->getString(), "370");
}

}  // namespace
