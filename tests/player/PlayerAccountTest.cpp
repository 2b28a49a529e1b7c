/*
 * Checks how a Player takes its account from JSON answers. Text goes through modeltest::answer
 * into a JsonMap, a loader or saver of the Player reads it, and the getters are compared
 * afterwards. The methods differ in reach: initPlayerData fills the account and appends rows,
 * reloadData replaces the lists but leaves name, money and capacities, and the savers update
 * money, capacities or experience. Cases that need the delegate or the coin labels use the core's
 * player; others build a Player of their own to start from zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "Util/PNAtlas.h"
#include "engine/Array.h"
#include "engine/draw/LabelAtlas.h"
#include "model/AtlasManager.h"
#include "model/InfoHolder.h"
#include "model/ModelFixture.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"

using modeltest::answer;
using playertest::friendObject;
using playertest::infoObject;
using playertest::numbered;
using playertest::rowIds;

namespace {

class PlayerAccountTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The core gets the address of the fixture's own scene, so a level-up command sent to the
        // delegate is counted there and a case can show that none was started.
        core()->setDelegate(&scene);
    }
    Player* player() { return core()->getPlayer(); }

    modeltest::RecordingScene scene;
};

TEST_F(PlayerAccountTest, ANewPlayerIsEmpty) {
    Player fresh;
    EXPECT_EQ(fresh.getId(), 0);
    EXPECT_TRUE(fresh.getName().empty());
    EXPECT_TRUE(fresh.getFriendCode().empty());
    EXPECT_TRUE(fresh.getExtendCode().empty());
    EXPECT_TRUE(fresh.getCode().empty());
    EXPECT_EQ(fresh.getSignInTimestamp(), 0);
    EXPECT_EQ(fresh.getEventBit(), 0);
    EXPECT_EQ(fresh.getLoginCount(), 0);
    EXPECT_EQ(fresh.fishHolderCount(), 0);
    EXPECT_EQ(fresh.itemHolderCount(), 0);
    EXPECT_EQ(fresh.friendHolderCount(), 0);
    EXPECT_FALSE(fresh.getNotControl());
    EXPECT_EQ(fresh.getGold(), 0);
    EXPECT_EQ(fresh.getAllFriends()->count(), 0u);
    // These parts exist from construction on, before an answer has been read, so they can be
    // reached on a fresh Player.
    ASSERT_NE(fresh.getInfoHolder(), nullptr);
    ASSERT_NE(fresh.getPlayerLevel(), nullptr);
    ASSERT_NE(fresh.getAchievement(), nullptr);
    ASSERT_NE(fresh.getDailyMission(), nullptr);
}

// Money and capacities come as pairs whose sums the getters report: coins 1200 + 300 = 1500,
// diamonds 15 + 40 = 55, fish 7 + 2 = 9, items 9 + 1 = 10, friends 20 + 5 = 25. The timestamp does
// not fit in 32 bits, so it also shows that the full width is kept.
const char* const kSignIn = R"({"member_id":812,"friend_code":"AB12CD34","extend_code":"pw123456","code":"c0de",
    "name":"Mio","total_experience":250,"fish_count":7,"add_fish_count":2,"item_count":9,"add_item_count":1,
    "friend_count":20,"add_friend_count":5,"gold":1200,"purchase_gold":300,"diamond":15,"purchase_diamond":40,
    "gold_ticket":3,"sign_in_timestamp":1700000123456,"member_event_bit":5,"member_token_enable":1,
    "login_count":44,"fdtc":1,"fdtmc":3})";

TEST_F(PlayerAccountTest, ASignInAnswerFillsTheWholeAccount) {
    player()->initPlayerData(answer(kSignIn), false);
    const Player* p = player();
    EXPECT_EQ(p->getId(), 812);
    EXPECT_EQ(p->getFriendCode(), "AB12CD34");
    EXPECT_EQ(p->getExtendCode(), "pw123456");
    EXPECT_EQ(p->getCode(), "c0de");
    EXPECT_EQ(p->getName(), "Mio");
    EXPECT_EQ(p->getTotalExperience(), 250);
    // Compared with the level table's own result, so a change to the table does not break this
    // case.
    EXPECT_EQ(p->getLevel(), PlayerLevel::calculateLevel(250));
    EXPECT_EQ(p->getFishCount(), 7);
    EXPECT_EQ(p->getAddFishCount(), 2);
    EXPECT_EQ(p->fishHolderCount(), 9);
    EXPECT_EQ(p->itemHolderCount(), 10);
    EXPECT_EQ(p->friendHolderCount(), 25);
    EXPECT_EQ(p->getSystemGold(), 1200);
    EXPECT_EQ(p->getBuyGold(), 300);
    EXPECT_EQ(p->getGold(), 1500);
    EXPECT_EQ(p->getSystemDiamond(), 15);
    EXPECT_EQ(p->getBuyDiamond(), 40);
    EXPECT_EQ(p->getDiamond(), 55);
    EXPECT_EQ(p->getGoldTicket(), 3);
    EXPECT_EQ(p->getSignInTimestamp(), 1700000123456);
    EXPECT_EQ(p->getEventBit(), 5);
    EXPECT_EQ(p->getTokenEnable(), 1);
    EXPECT_EQ(p->getLoginCount(), 44);
    EXPECT_EQ(p->getFriendDeleteTodayCount(), 1);
    EXPECT_EQ(p->getFriendDeleteTodayMaxCount(), 3);
}

TEST_F(PlayerAccountTest, AFriendKeepsNoCodes) {
    Player visited;
    // True marks the account as a friend's. The answer does carry code and extend_code, but they
    // are dropped, while the friend code and name are kept.
    visited.initPlayerData(answer(kSignIn), true);
    EXPECT_TRUE(visited.getCode().empty());
    EXPECT_TRUE(visited.getExtendCode().empty());
    EXPECT_EQ(visited.getFriendCode(), "AB12CD34");
    EXPECT_EQ(visited.getName(), "Mio");
}

TEST_F(PlayerAccountTest, FriendAndMailboxRowsAreAppendedEachTime) {
    const std::string text =
        "{" + numbered("friend_", {friendObject(1, 10, 3), friendObject(2, 20, 2)}) + "," +
        numbered("info_", {infoObject(7)}) + "}";
    player()->initPlayerData(answer(text), false);
    // The same answer again doubles the rows: nothing is cleared first and equal ids are not
    // merged. A caller that wants the lists replaced has to use reloadData.
    player()->initPlayerData(answer(text), false);
    EXPECT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(rowIds(player()->getInfoHolder()->getRowset()), (std::vector<int>{7, 7}));
}

// Each capacity pair through each way in: only both keys together change the counts.
struct HolderLimitCase {
    const char* name;
    const char* countKey;
    const char* addKey;
    std::function<int(const Player&)> count;
    std::function<int(const Player&)> addCount;
};

const HolderLimitCase kHolderLimits[] = {
    {"Fish", "fish_count", "add_fish_count", &Player::getFishCount, &Player::getAddFishCount},
    {"Item", "item_count", "add_item_count", &Player::getItemCount, &Player::getAddItemCount},
    {"Friend", "friend_count", "add_friend_count", &Player::getFriendCount, &Player::getAddFriendCount},
};

struct FillCase {
    // Part of the test's logic and not just a label: the reach of a loader is worked out from this
    // text.
    const char* name;
    std::function<void(Player&, const JsonMap&)> fill;
};

TEST_F(PlayerAccountTest, ACapacityPairChangesOnlyWithBothKeys) {
    const std::vector<FillCase> fills = {
        {"initPlayerData", [](Player& p, const JsonMap& a) { p.initPlayerData(a, false); }},
        {"save", [](Player& p, const JsonMap& a) { p.save(a); }},
        {"saveFishHolderLimit", [](Player& p, const JsonMap& a) { p.saveFishHolderLimit(a); }},
        {"saveItemHolderLimit", [](Player& p, const JsonMap& a) { p.saveItemHolderLimit(a); }},
        {"saveFriendHolderLimit", [](Player& p, const JsonMap& a) { p.saveFriendHolderLimit(a); }},
    };
    for (const HolderLimitCase& limit : kHolderLimits) {
        const std::string count = std::string("\"") + limit.countKey + "\"";
        const std::string add = std::string("\"") + limit.addKey + "\"";
        for (const FillCase& fill : fills) {
            const std::string filler = fill.name;
            // The single savers touch their own pair only.
            const bool reaches = filler.find("HolderLimit") == std::string::npos ||
                                 filler.find(limit.name) != std::string::npos;
            SCOPED_TRACE(std::string(limit.name) + " through " + filler);
            Player p;
            // The starting pair is loaded the same way whichever loader is under test, so a value
            // left at 4 and 1 means the loader did not touch it.
            p.initPlayerData(answer("{" + count + ":4," + add + ":1}"), false);
            // Three incomplete answers in a row: the count alone, the addition alone, and both
            // keys with the count as a string. If half a pair were taken over, a 30 would show up
            // in one of the two checks below.
            fill.fill(p, answer("{" + count + ":30}"));
            fill.fill(p, answer("{" + add + ":30}"));
            fill.fill(p, answer("{" + count + ":\"30\"," + add + ":30}"));
            EXPECT_EQ(limit.count(p), 4);
            EXPECT_EQ(limit.addCount(p), 1);
            fill.fill(p, answer("{" + count + ":12," + add + ":3}"));
            EXPECT_EQ(limit.count(p), reaches ? 12 : 4);
            EXPECT_EQ(limit.addCount(p), reaches ? 3 : 1);
        }
    }
}

TEST_F(PlayerAccountTest, KeysOfAnotherTypeLeaveTheAccountAsItWas) {
    player()->initPlayerData(answer(kSignIn), false);
    // The values have other types than in kSignIn, and some would convert easily, such as the
    // string "900" or true for coins. They are to be ignored rather than converted, and a friend
    // or mailbox row that is no object must do no harm either.
    const char* const wrongTypes = R"({"member_id":"9","friend_code":5,"extend_code":null,"code":[1],"name":{},
        "total_experience":"900","gold":true,"purchase_gold":[],"diamond":"1","purchase_diamond":null,
        "gold_ticket":{},"sign_in_timestamp":"now","member_event_bit":[0],"member_token_enable":"1",
        "login_count":false,"friend_0":7,"info_0":"x","fdtc":"2","fdtmc":null})";
    // The four methods run one after the other on the same account, so the checks below cover them
    // together: a value changed by one of them would show, though not which one did it.
    player()->initPlayerData(answer(wrongTypes), false);
    player()->reloadData(answer(wrongTypes));
    player()->save(answer(wrongTypes));
    player()->saveTotalExperienceNotLevelup(answer(wrongTypes));
    EXPECT_EQ(player()->getId(), 812);
    EXPECT_EQ(player()->getCode(), "c0de");
    EXPECT_EQ(player()->getName(), "Mio");
    EXPECT_EQ(player()->getTotalExperience(), 250);
    EXPECT_EQ(player()->getGold(), 1500);
    EXPECT_EQ(player()->getDiamond(), 55);
    EXPECT_EQ(player()->getGoldTicket(), 3);
    EXPECT_EQ(player()->getSignInTimestamp(), 1700000123456);
    EXPECT_EQ(player()->getEventBit(), 5);
    EXPECT_EQ(player()->getLoginCount(), 44);
    EXPECT_EQ(player()->getFriendDeleteTodayCount(), 1);
    EXPECT_EQ(player()->getFriendDeleteTodayMaxCount(), 3);
}

TEST_F(PlayerAccountTest, HugeNumbersSaturateAndSumsStayInRange) {
    player()->initPlayerData(answer(R"({"gold":1e300,"purchase_gold":1e300,"diamond":-1e300,"purchase_diamond":-1e300,
        "fish_count":1e19,"add_fish_count":1e19,"sign_in_timestamp":1e300,"login_count":-1e30,
        "total_experience":1e300})"),
                                 false);
    EXPECT_EQ(player()->getSystemGold(), INT_MAX);
    // Both halves are already at INT_MAX, so a plain int addition would overflow. The sum stops at
    // the limit instead, and for the two negative diamond halves at INT_MIN.
    EXPECT_EQ(player()->getGold(), INT_MAX);
    EXPECT_EQ(player()->getDiamond(), INT_MIN);
    EXPECT_EQ(player()->fishHolderCount(), INT_MAX);
    // This field is 64 bits wide, so it stops at INT64_MAX and not at INT_MAX.
    EXPECT_EQ(player()->getSignInTimestamp(), INT64_MAX);
    EXPECT_EQ(player()->getLoginCount(), INT_MIN);
    EXPECT_EQ(player()->getLevel(), PlayerLevel::kMaxLevel);
    player()->saveTotalExperienceNotLevelup(answer(R"({"total_experience":-1e300})"));
    // A hugely negative total does not bring the level back down.
    EXPECT_EQ(player()->getLevel(), PlayerLevel::kMaxLevel);
}

TEST_F(PlayerAccountTest, AReloadReplacesFriendsAndMailboxAndKeepsTheRest) {
    player()->initPlayerData(answer("{\"name\":\"Mio\",\"gold\":10,\"fish_count\":3,\"add_fish_count\":0," +
                                    numbered("friend_", {friendObject(1, 10, 3)}) + "," +
                                    numbered("info_", {infoObject(7), infoObject(8)}) + "}"),
                             false);
    // Name, coins and capacity are sent with new values on purpose: a reload has to pass over
    // them, which the last three checks of this block confirm with the old Mio, 10 and 3 + 0 = 3.
    player()->reloadData(answer("{\"name\":\"Other\",\"gold\":99,\"fish_count\":9,\"add_fish_count\":9,"
                                "\"sign_in_timestamp\":1700000999,\"login_count\":45,\"fdtc\":2,\"fdtmc\":4,"
                                "\"member_event_bit\":1," +
                                numbered("friend_", {friendObject(5, 50, 2), friendObject(6, 60, 3)}) + "," +
                                numbered("info_", {infoObject(9)}) + "}"));
    EXPECT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{5, 6}));
    EXPECT_EQ(rowIds(player()->getInfoHolder()->getRowset()), (std::vector<int>{9}));
    EXPECT_EQ(player()->getSignInTimestamp(), 1700000999);
    EXPECT_EQ(player()->getLoginCount(), 45);
    EXPECT_EQ(player()->getFriendDeleteTodayCount(), 2);
    EXPECT_EQ(player()->getFriendDeleteTodayMaxCount(), 4);
    EXPECT_EQ(player()->getEventBit(), 1);
    EXPECT_EQ(player()->getName(), "Mio");
    EXPECT_EQ(player()->getGold(), 10);
    EXPECT_EQ(player()->fishHolderCount(), 3);

    // An answer without rows means empty lists and not "no change", so both are cleared.
    player()->reloadData(answer("{}"));
    EXPECT_EQ(player()->getAllFriends()->count(), 0u);
    EXPECT_EQ(player()->getInfoHolder()->getRowset()->count(), 0u);
}

TEST_F(PlayerAccountTest, SaveAppliesMoneyAndRewritesTheCoinLabels) {
    engine::LabelAtlas* coins = PNAtlas::createAtlasInt(PNAtlas::PNATLAS_TYPE_COIN, 0);
    ASSERT_NE(coins, nullptr);
    // Only labels registered with the atlas manager are rewritten when coins change. This one
    // starts at 0, so the 123 below must come from the save.
    core()->getAtlasManager()->addGoldAtlases(coins);
    player()->save(answer(R"({"gold":100,"purchase_gold":23,"diamond":4,"purchase_diamond":5,"gold_ticket":6})"));
    EXPECT_EQ(coins->getString(), "123");
    EXPECT_EQ(player()->getDiamond(), 9);
    EXPECT_EQ(player()->getGoldTicket(), 6);
    // Only the bought coins arrive. The 100 free coins are kept and the label shows the new sum,
    // 100 + 7 = 107.
    player()->save(answer(R"({"purchase_gold":7})"));
    EXPECT_EQ(coins->getString(), "107");
    player()->saveBuyGold(answer(R"({"purchase_gold":1})"));
    EXPECT_EQ(coins->getString(), "101");
    // Without a gold key there is nothing to apply, so the free coins stay at 100 and the label at
    // 100 + 1 = 101.
    player()->saveSystemGold(answer(R"({"diamond":50})"));
    EXPECT_EQ(coins->getString(), "101");
    // Undoes addGoldAtlases, so that later coin changes no longer go to this label.
    core()->getAtlasManager()->removeGoldAtlases(coins);
}

TEST_F(PlayerAccountTest, TheSingleSaversTouchTheirOwnValueOnly) {
    // All five keys are present with different numbers, so a saver that reads a neighbour's key
    // gives itself away by the value.
    const char* const everything = R"({"gold":1,"purchase_gold":2,"diamond":3,"purchase_diamond":4,"gold_ticket":5})";
    struct Case {
        const char* name;
        std::function<void(Player&, const JsonMap&)> save;
        std::vector<int> expected;  // free and bought coins, free and bought diamonds, tickets
    };
    const std::vector<Case> cases = {
        {"saveSystemGold", [](Player& p, const JsonMap& a) { p.saveSystemGold(a); }, {1, 0, 0, 0, 0}},
        {"saveBuyGold", [](Player& p, const JsonMap& a) { p.saveBuyGold(a); }, {0, 2, 0, 0, 0}},
        {"saveSystemDiamond", [](Player& p, const JsonMap& a) { p.saveSystemDiamond(a); }, {0, 0, 3, 0, 0}},
        {"saveBuyDiamond", [](Player& p, const JsonMap& a) { p.saveBuyDiamond(a); }, {0, 0, 0, 4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Player per saver starts with zeros, so whatever is not zero afterwards was written
        // by that one saver.
        Player p;
        c.save(p, answer(everything));
        EXPECT_EQ((std::vector<int>{p.getSystemGold(), p.getBuyGold(), p.getSystemDiamond(), p.getBuyDiamond(),
                                    p.getGoldTicket()}),
                  c.expected);
    }
}

TEST_F(PlayerAccountTest, PlusSystemDiamondAddsUpToTheCap) {
    struct Case {
        int held;
        int added;
        int expected;
    };
    // Zero and negative amounts change nothing: 10 with -5 stays 10. 99999990 + 20 would be
    // 100000010 and is cut to 99999999. Adding INT_MAX to a full balance would overflow an int, so
    // the cap has to hold without forming that sum in int.
    for (const Case& c : {Case{10, 0, 10}, Case{10, -5, 10}, Case{10, 5, 15}, Case{99999990, 20, 99999999},
                          Case{99999999, INT_MAX, 99999999}}) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.added));
        Player p;
        p.initPlayerData(answer("{\"diamond\":" + std::to_string(c.held) + "}"), false);
        p.plusSystemDiamond(c.added);
        EXPECT_EQ(p.getSystemDiamond(), c.expected);
    }
}

TEST_F(PlayerAccountTest, ANewTotalRaisesTheLevelWithoutALevelUpCommand) {
    player()->initPlayerData(answer(R"({"total_experience":0})"), false);
    // The lowest total that belongs to level 2: reaching the line exactly is enough, as the level
    // check below shows.
    const int nextLine = PlayerLevel::getLevelUpLine(2);
    player()->saveTotalExperienceNotLevelup(answer("{\"total_experience\":" + std::to_string(nextLine) + "}"));
    EXPECT_EQ(player()->getTotalExperience(), nextLine);
    EXPECT_EQ(player()->getLevel(), 2);
    // The level went up from the new total alone; the scene was not asked to start a level-up.
    EXPECT_EQ(scene.levelupsStarted, 0);
    // With the key missing, the total stays as it was and is not reset to zero.
    player()->saveTotalExperienceNotLevelup(answer("{}"));
    EXPECT_EQ(player()->getTotalExperience(), nextLine);
}

TEST_F(PlayerAccountTest, ExperienceStopsAtTheLastLevel) {
    player()->initPlayerData(answer(R"({"total_experience":20000000})"), false);
    EXPECT_EQ(player()->getLevel(), 450);
    // In the last level the progress reads 50000 of 50000: it stops at the full amount and does
    // not run on into a level 451.
    EXPECT_EQ(player()->getExperience(), 50000);
    EXPECT_EQ(player()->getNextLevelExperience(), 50000);
}

TEST_F(PlayerAccountTest, CapacityGrowthLevels) {
    struct Case {
        int level;
        int fish;
        int item;
    };
    // The two methods answer with the next level that brings more room, which lies above the
    // present one: at level 1 that is 2 for fish and 4 for items, at level 33 it is 35 and 34. 0
    // means no growth is left, as at 59 and 450; level 58 still has one step to go.
    for (const Case& c : {Case{1, 2, 4}, Case{3, 6, 4}, Case{32, 33, 33}, Case{33, 35, 34}, Case{58, 59, 59},
                          Case{59, 0, 0}, Case{450, 0, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        player()->initPlayerData(
            answer("{\"total_experience\":" + std::to_string(PlayerLevel::getLevelUpLine(c.level)) + "}"), false);
        // Makes sure the experience line really put the player on the wanted level; otherwise the
        // two answers below would be compared for the wrong one.
        ASSERT_EQ(player()->getLevel(), c.level);
        EXPECT_EQ(player()->confirmFishHolderCountUpLevel(), c.fish);
        EXPECT_EQ(player()->confirmItemHolderCountUpLevel(), c.item);
    }
}

TEST_F(PlayerAccountTest, EventBitsAndTokenSwitchHaveTheirOwnReaders) {
    // Both keys are in the answer, but this reader takes the event bits only, so the switch stays
    // at 0.
    player()->reloadEventBit(answer(R"({"member_event_bit":4,"member_token_enable":1})"));
    EXPECT_EQ(player()->getEventBit(), 4);
    EXPECT_EQ(player()->getTokenEnable(), 0);
    // The other way round: the switch is taken and the 0 for the event bits is passed over, which
    // leaves them at 4.
    player()->checkTokenEnable(answer(R"({"member_event_bit":0,"member_token_enable":1})"));
    EXPECT_EQ(player()->getEventBit(), 4);
    EXPECT_EQ(player()->getTokenEnable(), 1);
}

TEST_F(PlayerAccountTest, TheInfoHolderCannotBeTakenAway) {
    InfoHolder* own = player()->getInfoHolder();
    player()->setInfoHolder(nullptr);
    // The pointers are compared, so putting a new empty holder in place of the old one would fail
    // as well: null has to leave the same object with its rows.
    EXPECT_EQ(player()->getInfoHolder(), own);
}

}  // namespace
