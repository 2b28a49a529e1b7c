// A level-up in food or cleaning mode: the scene is told, the answer comes
// from the server (or during the tutorial from a fixed answer), the player
// saves it and the scene shows the board.
#include "CoreFixture.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"

namespace coretest {
namespace {

class LevelupTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        signedInPlayer(77, "c77");
        setUpAquariums({2});
        testsupport::HostRecord::reset();
    }

    // A player one point below the line of `level`, with coins and a fish holder.
    Player* playerBelowLevel(int level, bool tutorialFinished) {
        Player* player = core->getPlayer();
        const std::string total = std::to_string(PlayerLevel::getLevelUpLine(level) - 1);
        player->initPlayerData(testsupport::answer(R"({"total_experience":)" + total +
                                                   R"(,"gold":250,"purchase_gold":50,"fish_count":3,"add_fish_count":1})"),
                               false);
        player->setEventBit(tutorialFinished ? 1 : 0);
        return player;
    }

    static int bonus(const JsonMap& board, const std::string& key) {
        int value = -1;
        readJsonInt(board, key, value);
        return value;
    }
};

TEST_F(LevelupTest, TheTutorialTakesItsFixedAnswersWithinTheExperienceStep) {
    struct TutorialCase {
        const char* name;
        int level;
        int fish0;
        int fish1;  // -1: none
        int item0;  // -1: none
        int fishCount;
    };
    const TutorialCase cases[] = {
        {"answer A, the first level-up", 2, 2, 3, -1, 4},
        {"answer B, every later one", 3, 4, -1, 3, 5},
    };
    for (const TutorialCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        scene.boards.clear();
        Player* player = playerBelowLevel(c.level, false);
        const PlayerLevel::exp_type modes[] = {PlayerLevel::EXP_TYPE_FOOD, PlayerLevel::EXP_TYPE_CLEAN};
        player->getPlayerLevel()->plusExperience(1, modes[c.level % 2]);

        // All of it before the experience step returned, and nothing asked of the server.
        EXPECT_EQ(log, (CallLog{"scene.startLevelup", "scene.board:gold=350"}));
        ASSERT_EQ(scene.boards.size(), 1u);
        const JsonMap& board = scene.boards.front();
        EXPECT_EQ(bonus(board, "levelup_bonus_fish_holder_0"), 1);
        EXPECT_EQ(bonus(board, "levelup_bonus_fish_0"), c.fish0);
        EXPECT_EQ(bonus(board, "levelup_bonus_fish_1"), c.fish1);
        EXPECT_EQ(bonus(board, "levelup_bonus_item_0"), c.item0);
        EXPECT_EQ(bonus(board, "fish_count"), c.fishCount);
        EXPECT_EQ(bonus(board, "levelup_bonus_gold_0"), 100);
        // The free coins plus 100 are saved before the board shows; the
        // purchased coins are not counted into them.
        EXPECT_EQ(scene.freeCoinsAtBoard, 350);
        EXPECT_EQ(player->getSystemGold(), 350);
        EXPECT_EQ(player->getBuyGold(), 50);
        // Without "add_fish_count" the holder keeps its size.
        EXPECT_EQ(player->fishHolderCount(), 4);
        // A local answer passes no hook and reports no score.
        EXPECT_EQ(scene.queuedAtBoard, 0u);
        EXPECT_TRUE(hostCalls("NativeCodeLauncher.reportScore").empty());
    }
    test_support::stepFrame();
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(LevelupTest, TheTutorialsCoinsStopAtTheLargestAmount) {
    Player* player = playerBelowLevel(2, false);
    player->saveSystemGold(testsupport::answer(R"({"gold":2147483600})"));
    player->getPlayerLevel()->plusExperience(1, PlayerLevel::EXP_TYPE_FOOD);
    EXPECT_EQ(log, (CallLog{"scene.startLevelup", "scene.board:gold=2147483647"}));
}

TEST_F(LevelupTest, AfterTheTutorialTheServerAnswersAndItsHooksRunFirst) {
    struct ModeCase {
        const char* name;
        PlayerLevel::exp_type mode;
        const char* typeField;
        const char* answer;
    };
    const ModeCase cases[] = {
        {"food mode", PlayerLevel::EXP_TYPE_FOOD, "level_up_type_food",
         R"({"exception":0,"gold":900,"pca_ids_0":12,"levelup_bonus_gold_0":100})"},
        {"cleaning mode", PlayerLevel::EXP_TYPE_CLEAN, "level_up_type_clean",
         R"({"exception":0,"gold":900,"pca_ids_0":13,"levelup_bonus_gold_0":100})"},
    };
    std::size_t sent = 0;
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        core->getEventManager()->getEvents()->removeAllObjects();
        answer("level_up", c.answer);
        Player* player = playerBelowLevel(5, true);
        player->getPlayerLevel()->plusExperience(1, c.mode);
        // The board waits for the answer.
        EXPECT_EQ(log, (CallLog{"scene.startLevelup", "startRequestIndicator"}));
        deliver();
        EXPECT_EQ(log, (CallLog{"scene.startLevelup", "startRequestIndicator", "scene.board:gold=900", "requestSuccess"}));
        const auto requests = httpsServer->requests();
        ASSERT_EQ(requests.size(), ++sent);
        EXPECT_EQ(requests.back().field("page"), "level_up");
        EXPECT_EQ(requests.back().field(c.typeField), "1");
        // The achievement of the answer was queued before the board showed.
        EXPECT_EQ(scene.queuedAtBoard, 1u);
        EXPECT_EQ(player->getSystemGold(), 900);
        EXPECT_EQ(hostCalls("NativeCodeLauncher.reportScore").back(),
                  std::to_string(PlayerLevel::getLevelUpLine(5)));
    }
}

TEST_F(LevelupTest, EveryFailureOfTheLevelupCommandIsTheRebootVerdict) {
    const std::string reboot = rebootMessage();
    struct FailureCase {
        const char* name;
        bool online;
        const char* body;  // null: the transfer fails after `seconds`
        int64_t seconds;
        CallLog expected;
    };
    const FailureCase cases[] = {
        {"refused", true, R"({"exception":1,"exception_message":"bad"})", 0,
         {"scene.startLevelup", "startRequestIndicator", reboot, "requestFailed:bad"}},
        {"offline before sending", false, nullptr, 0, {"scene.startLevelup", reboot}},
        {"transfer fails at once", true, nullptr, 2, {"scene.startLevelup", "startRequestIndicator", reboot}},
        {"timed out", true, nullptr, 9, {"scene.startLevelup", "startRequestIndicator", reboot}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        setOnline(true);
        setUpClock(1700000000, 100);
        if (c.body) {
            answer("level_up", c.body);
        } else {
            httpsServer->answerPage(kRoute, "level_up", test_support::ServerAnswer::connectionReset());
        }
        log.clear();
        Player* player = playerBelowLevel(4, true);
        setOnline(c.online);
        player->getPlayerLevel()->plusExperience(1, PlayerLevel::EXP_TYPE_CLEAN);
        if (c.online) {
            setUptime(100 + c.seconds);
            deliver();
        }
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(scene.boards.empty());
        // The level raised in play stands until the next sign-in.
        EXPECT_EQ(player->getLevel(), 4);
    }
    setOnline(true);
}

TEST_F(LevelupTest, OnlyAnAnswerWithAChallengeLevelupIsKeptForTheHomeScene) {
    core->overLevel99Data(testsupport::answer(R"({"gold":5})"));
    EXPECT_TRUE(core->getOverLevel99Data().empty());
    core->overLevel99Data(testsupport::answer(R"({"challenge_levelup":0,"gold":7})"));
    // An answer without the key keeps the earlier one.
    core->overLevel99Data(testsupport::answer(R"({"gold":8})"));
    JsonMap kept = core->getOverLevel99Data();
    EXPECT_EQ(kept.size(), 2u);
    kept.clear();  // a copy
    EXPECT_EQ(core->getOverLevel99Data().size(), 2u);
    core->showLevelupBoard(core->getOverLevel99Data());
    EXPECT_EQ(log, CallLog{"scene.board:gold=7"});
    core->setOverLevel99Data(JsonMap());
    EXPECT_TRUE(core->getOverLevel99Data().empty());
}

}  // namespace
}  // namespace coretest
