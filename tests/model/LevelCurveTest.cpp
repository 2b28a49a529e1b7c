/*
 * Pins down the experience curve, the level holder built on it, the number labels that follow the
 * holder, and the player's money amounts. The curve is tested through two static functions that
 * are inverses at the level lines, with tables that sit on both sides of those lines. The holder
 * tests run on a fresh game core whose delegate is a recording scene, so a test can tell a level
 * that rises with a levelup from one that rises quietly. The label tests add two registered labels
 * to that setup, and the last tests feed parsed answers to the player and read the amounts back.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ModelFixture.h"
#include "Util/PNAtlas.h"
#include "engine/draw/LabelAtlas.h"
#include "model/AtlasManager.h"
#include "model/Money.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"

using modeltest::answer;

namespace {

// The line is the total experience at which the level begins, so level 3 starts at 18 and not at
// 18 above level 2.
struct LineCase {
    int level;
    int line;
};

// Needs no fixture setup, since the curve functions are static and depend on no game core.
class LevelCurveLinesTest : public testing::TestWithParam<LineCase> {};

TEST_P(LevelCurveLinesTest, LineAndLevelAgree) {
    const LineCase& c = GetParam();
    EXPECT_EQ(PlayerLevel::getLevelUpLine(c.level), c.line);
    // The inverse holds from level 2 to the top. Level 1 begins at 0 and one point less is still
    // level 1, while levels past the top repeat the top line, so neither can be checked backwards.
    if (c.level >= 2 && c.level <= PlayerLevel::kMaxLevel) {
        EXPECT_EQ(PlayerLevel::calculateLevel(c.line), c.level);
        // One point below a line must still belong to the level before it: 17 gives level 2 while
        // 18 gives level 3.
        EXPECT_EQ(PlayerLevel::calculateLevel(c.line - 1), c.level - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Curve, LevelCurveLinesTest,
                         testing::Values(LineCase{INT_MIN, 0}, LineCase{0, 0}, LineCase{1, 0}, LineCase{2, 3},
                                         LineCase{3, 18}, LineCase{4, 48}, LineCase{5, 93}, LineCase{6, 153},
                                         LineCase{10, 603}, LineCase{13, 1353}, LineCase{20, 5553},
                                         LineCase{21, 6453}, LineCase{30, 19253}, LineCase{50, 87753},
                                         LineCase{70, 225753}, LineCase{71, 234753}, LineCase{90, 424753},
                                         LineCase{91, 434753}, LineCase{100, 542753}, LineCase{101, 554753},
                                         LineCase{150, 1530753}, LineCase{200, 3020753}, LineCase{250, 4894753},
                                         LineCase{300, 7068753}, LineCase{350, 9426753}, LineCase{351, 9474753},
                                         LineCase{400, 11924753}, LineCase{449, 14374753},
                                         LineCase{450, 14424753}, LineCase{451, 14424753},
                                         LineCase{INT_MAX, 14424753}));

// Compares neighbours over the whole range, which the samples above do not cover. Two equal lines
// would leave a level that no total could reach.
TEST(LevelCurveTest, TheLinesRiseAtEveryLevel) {
    for (int level = 2; level <= PlayerLevel::kMaxLevel; ++level) {
        // The assertion ends the loop at the first bad level and prints which one it was.
        ASSERT_GT(PlayerLevel::getLevelUpLine(level), PlayerLevel::getLevelUpLine(level - 1)) << level;
    }
}

struct LevelOfCase {
    int experience;
    int level;
};

class CalculateLevelTest : public testing::TestWithParam<LevelOfCase> {};

// Unlike the line table, this one also takes totals between the lines: 100 lies between 93 and
// 153, so it is level 5.
TEST_P(CalculateLevelTest, GivesTheLevelOfTheExperience) {
    EXPECT_EQ(PlayerLevel::calculateLevel(GetParam().experience), GetParam().level);
}

// Negative totals count as level 1, and totals past the last line stay at 450.
INSTANTIATE_TEST_SUITE_P(Curve, CalculateLevelTest,
                         testing::Values(LevelOfCase{INT_MIN, 1}, LevelOfCase{-1, 1}, LevelOfCase{0, 1},
                                         LevelOfCase{2, 1}, LevelOfCase{3, 2}, LevelOfCase{17, 2},
                                         LevelOfCase{18, 3}, LevelOfCase{100, 5}, LevelOfCase{14424752, 449},
                                         LevelOfCase{14424753, 450}, LevelOfCase{999999999, 450},
                                         LevelOfCase{INT_MAX, 450}));

class PlayerLevelTest : public modeltest::ModelTest {
protected:
    // The base setup has to come first: it releases the game core, and a delegate set before that
    // would go with the old core.
    void SetUp() override {
        ModelTest::SetUp();
        core()->setDelegate(&scene);
    }
    // Asks the core again on each call, so no pointer to a holder is kept in the fixture.
    PlayerLevel* level() { return core()->getPlayer()->getPlayerLevel(); }
    // Lives in the fixture, so it is destroyed after the teardown has released the core that
    // points to it.
    modeltest::RecordingScene scene;
};

// Level 1 spans 0 to 3, so a new holder already has a next line before any experience is set.
TEST_F(PlayerLevelTest, ANewHolderStartsAtLevelOne) {
    EXPECT_EQ(level()->getLevel(), 1);
    EXPECT_EQ(level()->getTotalExperience(), 0);
    EXPECT_EQ(level()->getCurrentLevelUpLine(), 0);
    EXPECT_EQ(level()->getNextLevelUpLint(), 3);
}

// The first field goes in and the others are what comes out. The total differs from the input
// where the input lies outside 0 to 999999999.
struct SetupCase {
    int experience;
    int total;
    int level;
    int current;
    int next;
};

class PlayerLevelSetupTest : public PlayerLevelTest, public testing::WithParamInterface<SetupCase> {};

// Setup may jump many levels at once, yet it must not start a levelup: it states a total and does
// not report one just earned.
TEST_P(PlayerLevelSetupTest, SetsTotalLevelAndLines) {
    const SetupCase& c = GetParam();
    level()->setup(c.experience);
    EXPECT_EQ(level()->getTotalExperience(), c.total);
    EXPECT_EQ(level()->getLevel(), c.level);
    EXPECT_EQ(level()->getCurrentLevelUpLine(), c.current);
    EXPECT_EQ(level()->getNextLevelUpLint(), c.next);
    EXPECT_EQ(scene.levelupsStarted, 0);
}

// At level 450 there is no further line, so the pair stays on the last step, 14374753 to 14424753.
// The current line is then that of level 449, and a caller must not take it for the line of the
// holder's own level.
INSTANTIATE_TEST_SUITE_P(Totals, PlayerLevelSetupTest,
                         testing::Values(SetupCase{0, 0, 1, 0, 3}, SetupCase{3, 3, 2, 3, 18},
                                         SetupCase{100, 100, 5, 93, 153},
                                         SetupCase{14424752, 14424752, 449, 14374753, 14424753},
                                         SetupCase{14424753, 14424753, 450, 14374753, 14424753},
                                         SetupCase{1200000000, 999999999, 450, 14374753, 14424753},
                                         SetupCase{INT_MAX, 999999999, 450, 14374753, 14424753},
                                         SetupCase{-50, 0, 1, 0, 3}));

// The first two points make 2, just under the line at 3. The result is true on the call that
// crosses a line, and the scene is told in the same call.
TEST_F(PlayerLevelTest, TheThirdPointReachesLevelTwoWithOneLevelup) {
    EXPECT_FALSE(level()->plusExperience(1, PlayerLevel::EXP_TYPE_FOOD));
    EXPECT_FALSE(level()->plusExperience(1, PlayerLevel::EXP_TYPE_FOOD));
    EXPECT_EQ(scene.levelupsStarted, 0);
    EXPECT_TRUE(level()->plusExperience(1, PlayerLevel::EXP_TYPE_FOOD));
    EXPECT_EQ(scene.levelupsStarted, 1);
    EXPECT_EQ(level()->getLevel(), 2);
    EXPECT_EQ(level()->getCurrentLevelUpLine(), 3);
    EXPECT_EQ(level()->getNextLevelUpLint(), 18);
    // The total is now 4 and the next line is 18, so this point must not repeat the levelup.
    EXPECT_FALSE(level()->plusExperience(1, PlayerLevel::EXP_TYPE_CLEAN));
    EXPECT_EQ(scene.levelupsStarted, 1);
}

// Going from 0 to 100 crosses the lines at 3, 18, 48 and 93. The scene is still told once, and the
// holder ends directly on level 5.
TEST_F(PlayerLevelTest, SeveralLinesAtOnceGiveOneLevelup) {
    EXPECT_TRUE(level()->plusExperience(100, PlayerLevel::EXP_TYPE_CLEAN));
    EXPECT_EQ(scene.levelupsStarted, 1);
    EXPECT_EQ(level()->getLevel(), 5);
    EXPECT_EQ(level()->getCurrentLevelUpLine(), 93);
    EXPECT_EQ(level()->getNextLevelUpLint(), 153);
}

// The result still reports that the level rose, so a caller can react although the scene hears
// nothing.
TEST_F(PlayerLevelTest, ExperienceWithoutLevelupRaisesTheLevelQuietly) {
    EXPECT_TRUE(level()->plusExperienceNotLevelup(18));
    EXPECT_EQ(level()->getLevel(), 3);
    EXPECT_EQ(scene.levelupsStarted, 0);
}

// On the curve a total of 40 is level 3, but the holder keeps level 5 and its line at 93. The
// total can therefore lie below the current line.
TEST_F(PlayerLevelTest, LessExperienceNeverLowersTheLevel) {
    level()->setup(100);
    EXPECT_FALSE(level()->plusExperienceNotLevelup(-60));
    EXPECT_EQ(level()->getTotalExperience(), 40);
    EXPECT_EQ(level()->getLevel(), 5);
    EXPECT_EQ(level()->getCurrentLevelUpLine(), 93);
    // Below zero the total stops at zero.
    EXPECT_FALSE(level()->plusExperienceNotLevelup(INT_MIN));
    // The level survives even a total of 0, so it cannot be worked out again from the total here.
    EXPECT_EQ(level()->getTotalExperience(), 0);
    EXPECT_EQ(level()->getLevel(), 5);
}

// Adding INT_MAX to either start would exceed an int, so the cap has to hold without the plain sum
// wrapping to a negative number.
TEST_F(PlayerLevelTest, AdditionsStopAtTheExperienceCap) {
    level()->setup(999999990);
    // The holder is at level 450 before the addition, so reaching the cap crosses no line and
    // gives false.
    EXPECT_FALSE(level()->plusExperience(INT_MAX, PlayerLevel::EXP_TYPE_FOOD));
    EXPECT_EQ(level()->getTotalExperience(), 999999999);

    // This total lies between 14374753 and 14424753, which is level 449, so the same addition now
    // crosses the last line.
    level()->setup(14424000);
    EXPECT_TRUE(level()->plusExperience(INT_MAX, PlayerLevel::EXP_TYPE_FOOD));
    EXPECT_EQ(level()->getTotalExperience(), 999999999);
    EXPECT_EQ(level()->getLevel(), 450);
    // The count covers both halves of the test: the first addition added nothing to it.
    EXPECT_EQ(scene.levelupsStarted, 1);
}

// The level and the result must not depend on a scene being there to show the levelup.
TEST_F(PlayerLevelTest, ALevelupWithoutASceneIsSafe) {
    core()->setDelegate(nullptr);
    EXPECT_TRUE(level()->plusExperience(3, PlayerLevel::EXP_TYPE_FOOD));
    EXPECT_EQ(level()->getLevel(), 2);
}

// Labels registered with the live-label registry follow the level holder.
class ExperienceLabelsTest : public PlayerLevelTest {
protected:
    // Runs after the parent setup because the registry belongs to the new core. The labels start
    // as "0" and "0/0", texts which the tests use to see whether a refresh took place.
    void SetUp() override {
        PlayerLevelTest::SetUp();
        levelLabel = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_LEVEL, 0);
        experienceLabel = PNAtlas::createAtlasIntSlashInt(PNAtlas::PNATLAS_TYPE_EXPERIENCE, 0, 0);
        // A fatal failure in the setup skips the test body, so the tests can use both labels
        // without checking them.
        ASSERT_NE(levelLabel, nullptr);
        ASSERT_NE(experienceLabel, nullptr);
        atlases()->addLevelAtlases(levelLabel);
        atlases()->addExperienceAtlases(experienceLabel);
    }
    AtlasManager* atlases() { return core()->getAtlasManager(); }

    engine::LabelAtlas* levelLabel = nullptr;
    engine::LabelAtlas* experienceLabel = nullptr;
};

// A total of 100 is 7 past the line at 93, and the step to 153 is 60 long, which gives "7/60". The
// level label keeps its starting text because setup leaves it alone.
TEST_F(ExperienceLabelsTest, SetupRewritesTheExperienceButNotTheLevel) {
    level()->setup(100);
    EXPECT_EQ(experienceLabel->getString(), "7/60");
    EXPECT_EQ(levelLabel->getString(), "0");
}

// A total of 20 is level 3, with 2 of the 30 points between 18 and 48.
TEST_F(ExperienceLabelsTest, ALevelupRewritesTheLevelAndTheExperience) {
    level()->plusExperience(20, PlayerLevel::EXP_TYPE_FOOD);
    EXPECT_EQ(levelLabel->getString(), "3");
    EXPECT_FLOAT_EQ(levelLabel->getScale(), 1.0f);
    EXPECT_EQ(experienceLabel->getString(), "2/30");

    // Takes off the 20 points already held, so the total lands exactly on the line of level 100.
    level()->plusExperience(PlayerLevel::getLevelUpLine(100) - 20, PlayerLevel::EXP_TYPE_FOOD);
    EXPECT_EQ(levelLabel->getString(), "100");
    // The three-digit level is drawn at 0.9 of the size, where the one-digit level above had full
    // scale.
    EXPECT_FLOAT_EQ(levelLabel->getScale(), 0.9f);
}

TEST_F(ExperienceLabelsTest, AtTheTopNothingIsRefreshed) {
    level()->setup(999999999);
    EXPECT_EQ(experienceLabel->getString(), "50000/50000");
    // Puts in a text the holder would not produce here, so a refresh by the next call would show.
    experienceLabel->setString("0/0");
    EXPECT_FALSE(level()->plusExperience(1, PlayerLevel::EXP_TYPE_FOOD));
    EXPECT_EQ(experienceLabel->getString(), "0/0");
    EXPECT_EQ(levelLabel->getString(), "0");
}

// The label is still alive after its removal, so its unchanged text shows that the registry no
// longer reaches it.
TEST_F(ExperienceLabelsTest, AnUnregisteredLabelIsLeftAlone) {
    atlases()->removeExperienceAtlases(experienceLabel);
    level()->setup(100);
    EXPECT_EQ(experienceLabel->getString(), "0/0");
}

// Goes through the player's answer reader instead of the holder. The player reports experience
// counted from the start of the level: 100 - 93 = 7, out of 153 - 93 = 60.
TEST_F(PlayerLevelTest, ThePlayerShowsTheExperienceWithinItsLevel) {
    Player* player = core()->getPlayer();
    player->initPlayerData(answer(R"({"total_experience":100})"), false);
    EXPECT_EQ(player->getLevel(), 5);
    EXPECT_EQ(player->getTotalExperience(), 100);
    EXPECT_EQ(player->getExperience(), 7);
    EXPECT_EQ(player->getNextLevelExperience(), 60);

    // Beyond the last line the experience shown stops at a full last step.
    player->initPlayerData(answer(R"({"total_experience":20000000})"), false);
    // Counted from 14374753 the plain difference would be 5625247, so the value is held at the
    // step length of 50000.
    EXPECT_EQ(player->getExperience(), 50000);
    EXPECT_EQ(player->getNextLevelExperience(), 50000);

    // Another type leaves the experience as it was.
    player->initPlayerData(answer(R"({"total_experience":"5"})"), false);
    EXPECT_EQ(player->getTotalExperience(), 20000000);
}

TEST(MoneyTest, HoldsFivePlainAmounts) {
    Money* money = new Money();
    // The bitwise or is 0 only when each of the five amounts is 0, so one check covers them all.
    EXPECT_EQ(money->getGold() | money->getDiamond() | money->getGoldTicket() | money->getBuyGold() |
                  money->getBuyDiamond(),
              0);
    // Five different values show up a setter or getter that uses another one's field.
    money->setGold(1);
    money->setDiamond(2);
    money->setGoldTicket(3);
    money->setBuyGold(4);
    money->setBuyDiamond(5);
    EXPECT_EQ(money->getGold(), 1);
    EXPECT_EQ(money->getDiamond(), 2);
    EXPECT_EQ(money->getGoldTicket(), 3);
    EXPECT_EQ(money->getBuyGold(), 4);
    EXPECT_EQ(money->getBuyDiamond(), 5);
    // The object is reference counted, so the test gives up its own reference instead of deleting
    // it.
    money->release();
}

// Gold and diamonds come in two parts, system and bought, and the plain amount is their sum.
// Tickets have a single part.
struct MoneyCase {
    const char* json;
    int systemGold, buyGold, gold, systemDiamond, buyDiamond, diamond, goldTicket;
};

class PlayerMoneyTest : public modeltest::ModelTest, public testing::WithParamInterface<MoneyCase> {};

// Each case has a new player, so a part missing from the answer reads as 0 and not as a leftover.
TEST_P(PlayerMoneyTest, FillsAndAddsTheParts) {
    const MoneyCase& c = GetParam();
    Player* player = core()->getPlayer();
    player->initPlayerData(answer(c.json), false);
    EXPECT_EQ(player->getSystemGold(), c.systemGold);
    EXPECT_EQ(player->getBuyGold(), c.buyGold);
    EXPECT_EQ(player->getGold(), c.gold);
    EXPECT_EQ(player->getSystemDiamond(), c.systemDiamond);
    EXPECT_EQ(player->getBuyDiamond(), c.buyDiamond);
    EXPECT_EQ(player->getDiamond(), c.diamond);
    EXPECT_EQ(player->getGoldTicket(), c.goldTicket);
}

// In the second case 250 + 50 gives 300 gold and 3 + 7 gives 10 diamonds. Values of another type,
// such as the text "250" or true, are not converted and leave the amount at 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, PlayerMoneyTest,
    testing::Values(
        MoneyCase{"{}", 0, 0, 0, 0, 0, 0, 0},
        MoneyCase{R"({"gold":250,"purchase_gold":50,"diamond":3,"purchase_diamond":7,"gold_ticket":2})", 250, 50,
                  300, 3, 7, 10, 2},
        MoneyCase{R"({"gold":"250","purchase_gold":[1],"diamond":null,"gold_ticket":true})", 0, 0, 0, 0, 0, 0, 0},
        // Absurd amounts saturate and their sum stays within the type.
        MoneyCase{R"({"gold":1e20,"purchase_gold":1e20,"diamond":-1e20,"purchase_diamond":-1e20})", INT_MAX,
                  INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MIN, 0}));

}  // namespace
