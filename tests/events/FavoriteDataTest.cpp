// The like data: today's quota, the ranking rows and the like-history records, from answers of any shape.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "engine/Array.h"
#include "model/FavoriteManager.h"
#include "model/Ranking.h"

namespace eventstest {
namespace {

// Each case hands hand-built JSON maps to the FavoriteManager taken from the fixture's core, then
// reads the outcome through its getters or, for the history, straight from PNRecordIO. The small
// builders make the answers, and describe turns a row set into strings so that it compares in one
// line. The manager keeps its values between calls, so some tables depend on their order: an
// answer that is refused must leave what an earlier table row stored. Quota and ranking are read
// from the manager, while the history counts live in stored records that outlast the core.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Takes a double so that a case can send values far outside int, such as 1e40, and see them
// narrowed.
picojson::value number(double value) {
    return picojson::value(value);
}

picojson::value text(const char* value) {
    return picojson::value(std::string(value));
}

// One ranking row object; `drop` names a key to leave out.
picojson::value row(int id, int rank, const char* name, const char* drop = "") {
    picojson::object object;
    object["favo_r_id"] = number(id);
    object["favo_r_rank"] = number(rank);
    // Member id and points follow from the arguments, so a test can check them without passing
    // them: id 10 at rank 1 gives member 1010 and 49 points.
    object["favo_r_mid"] = number(1000 + id);
    object["favo_r_point"] = number(50 - rank);
    object["favo_r_name"] = text(name);
    object["favo_r_exp"] = number(12345);
    // Erasing comes after all keys are set, so drop can name any of them; a key that is not in the
    // map changes nothing.
    object.erase(drop);
    return picojson::value(object);
}

// "index:rank:name" of each row.
std::vector<std::string> describe(engine::Array* rows) {
    std::vector<std::string> lines;
    for (engine::Ref* object : *rows) {
        // The cast is unchecked, so only arrays that hold nothing but Ranking objects may be
        // passed in.
        auto* ranking = static_cast<Ranking*>(object);
        lines.push_back(std::to_string(ranking->getIndex()) + ":" + std::to_string(ranking->getRank()) + ":" +
                        ranking->getName()->getString());
    }
    return lines;
}

using Lines = std::vector<std::string>;

class FavoriteDataTest : public GameCoreTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because core is read on the next line.
        GameCoreTest::SetUp();
        likes = core->getFavoriteManager();
    }

    // Borrowed from the core and not released here. It is of no use once the core is released,
    // which is why the last test fetches a new manager.
    FavoriteManager* likes = nullptr;
};

TEST_F(FavoriteDataTest, TodaysQuotaNeedsBothKeysAsNumbers) {
    struct Case {
        const char* name;
        JsonMap answer;
        int count, max;
    };
    // Order matters: the first answer stores 2 of 5, and the next four are refused as a whole and
    // must leave that pair alone. "maximum only" sends 9, yet the maximum stays 5, so one good key
    // is not taken without the other. The huge values are accepted and clamped to the ends of int.
    const std::vector<Case> cases = {
        {"both", {{"favo_t_count", number(2)}, {"favo_tm_count", number(5)}}, 2, 5},
        {"maximum only", {{"favo_tm_count", number(9)}}, 2, 5},
        {"count only", {{"favo_t_count", number(0)}}, 2, 5},
        {"count as text", {{"favo_t_count", text("1")}, {"favo_tm_count", number(9)}}, 2, 5},
        {"maximum as object", {{"favo_t_count", number(1)}, {"favo_tm_count", picojson::value(picojson::object())}},
         2, 5},
        {"huge numbers saturate", {{"favo_t_count", number(-1e40)}, {"favo_tm_count", number(1e40)}}, kIntMin,
         kIntMax},
        {"maximum 0", {{"favo_t_count", number(0)}, {"favo_tm_count", number(0)}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        likes->initFavoriteTodayCount(c.answer);
        EXPECT_EQ(likes->getFavoriteTodayCount(), c.count);
        EXPECT_EQ(likes->getFavoriteTodayMaxCount(), c.max);
        // A like is allowed only strictly below the maximum, so 0 of 0 already refuses.
        EXPECT_EQ(likes->canFavoriteToday(), c.count < c.max);
    }
}

TEST_F(FavoriteDataTest, EachLikeGivenUsesTheQuotaUp) {
    // One of three is used: the first increment gives 2, still below 3, and the second gives 3,
    // which closes the quota.
    likes->initFavoriteTodayCount({{"favo_t_count", number(1)}, {"favo_tm_count", number(3)}});
    EXPECT_TRUE(likes->canFavoriteToday());
    likes->incrementFavoriteTodayCount();
    EXPECT_TRUE(likes->canFavoriteToday());
    likes->incrementFavoriteTodayCount();
    EXPECT_FALSE(likes->canFavoriteToday());
    EXPECT_EQ(likes->getFavoriteTodayCount(), 3);

    // The count stops at the largest integer instead of wrapping round to a fresh quota.
    likes->initFavoriteTodayCount({{"favo_t_count", number(kIntMax)}, {"favo_tm_count", number(kIntMax)}});
    likes->incrementFavoriteTodayCount();
    EXPECT_EQ(likes->getFavoriteTodayCount(), kIntMax);
    EXPECT_FALSE(likes->canFavoriteToday());
}

TEST_F(FavoriteDataTest, RankingRowsAreReadUntilTheFirstMissingIndexSkippingUnusableOnes) {
    // Indexes 1, 3 and 4 exist but cannot be used: one lacks a key and two are not objects. They
    // are passed over and reading goes on to 5. Index 6 is absent, which ends the reading, so the
    // well-formed row at 7 is not taken.
    JsonMap answer = {
        {"favo_y", number(2026)},
        {"favo_m", number(12)},
        {"favo_gt", number(1766700000)},
        {"favo_r_0", row(10, 1, "ハナコ")},
        {"favo_r_1", row(11, 2, "lacks exp", "favo_r_exp")},
        {"favo_r_2", row(12, 3, "Taro")},
        {"favo_r_3", number(7)},
        {"favo_r_4", text("not a row")},
        {"favo_r_5", row(15, 6, "Mika")},
        {"favo_r_7", row(17, 8, "after the gap")},
    };
    likes->initRanking(answer);
    EXPECT_EQ(likes->getRankingYear(), 2026);
    EXPECT_EQ(likes->getRankingMonth(), 12);
    EXPECT_FALSE(likes->getRankingCalculating());
    EXPECT_EQ(likes->getRankingGenerateTimestamp(), 1766700000);
    EXPECT_EQ(describe(likes->getRankingRowset()), Lines({"10:1:ハナコ", "12:3:Taro", "15:6:Mika"}));
    auto* first = static_cast<Ranking*>(likes->getRankingRowset()->objectAtIndex(0));
    EXPECT_EQ(first->getMemberId(), 1010);
    EXPECT_EQ(first->getPoint(), 49);
    EXPECT_EQ(first->getExp(), 12345);
    // The result rows have their own keys and stay empty.
    EXPECT_EQ(likes->getRankingResultRowset()->count(), 0u);
}

TEST_F(FavoriteDataTest, RowsWithWrongTypesOrHugeNumbersAreSkippedOrSaturated) {
    // get returns a reference into the temporary value, so the object is copied out here before
    // one field is changed; a reference kept instead would dangle after this statement.
    picojson::object huge = row(1, 1, "huge").get<picojson::object>();
    huge["favo_r_point"] = number(1e300);
    huge["favo_r_exp"] = number(-1e300);
    picojson::object nameAsNumber = row(2, 2, "x").get<picojson::object>();
    nameAsNumber["favo_r_name"] = number(5);
    picojson::object rankAsText = row(3, 3, "y").get<picojson::object>();
    rankAsText["favo_r_rank"] = text("3");
    // The indexes run from 0 to 3 without a gap, so a dropped row is dropped for its content and
    // not because reading stopped. A wrong type in a single field costs the whole row, while a
    // number that is merely too large keeps the row and is clamped.
    likes->initRanking({{"favo_gt", number(1)},
                        {"favo_r_0", picojson::value(huge)},
                        {"favo_r_1", picojson::value(nameAsNumber)},
                        {"favo_r_2", picojson::value(rankAsText)},
                        {"favo_r_3", picojson::value(picojson::array())}});
    ASSERT_EQ(describe(likes->getRankingRowset()), Lines({"1:1:huge"}));
    auto* ranking = static_cast<Ranking*>(likes->getRankingRowset()->objectAtIndex(0));
    EXPECT_EQ(ranking->getPoint(), kIntMax);
    EXPECT_EQ(ranking->getExp(), kIntMin);
}

TEST_F(FavoriteDataTest, CalculatingEmptiesTheRowsAndAnAnswerWithoutRowsKeepsThem) {
    // The common start: one current row generated at 100 and two result rows generated at 200. The
    // two sets have separate keys, so a case can change one and show that the other stays.
    const JsonMap withRows = {{"favo_gt", number(100)},
                              {"favo_r_0", row(1, 1, "a")},
                              {"favo_rgt", number(200)},
                              {"favo_rr_0", row(2, 1, "b")},
                              {"favo_rr_1", row(3, 2, "c")}};
    struct Case {
        const char* name;
        JsonMap answer;
        Lines rows, resultRows;
        bool calculating, resultCalculating;
        int64_t generated, resultGenerated;
    };
    // The calculating key wins over everything else in its set: the rows go, and the time stays
    // 100 although the answer says 999. Otherwise a numeric generation time is what lets the rows
    // be replaced. Sent as text it is ignored together with its rows; sent as 101 with no row 0,
    // it is stored and the set ends up empty.
    const std::vector<Case> cases = {
        {"nothing about rows", {{"favo_y", number(2026)}}, {"1:1:a"}, {"2:1:b", "3:2:c"}, false, false, 100, 200},
        {"current calculating, even with rows",
         {{"favo_rc", number(1)}, {"favo_gt", number(999)}, {"favo_r_0", row(9, 9, "z")}},
         {},
         {"2:1:b", "3:2:c"},
         true,
         false,
         100,
         200},
        {"result calculating", {{"favo_rrc", text("")}}, {"1:1:a"}, {}, false, true, 100, 200},
        {"generation time as text keeps the rows",
         {{"favo_gt", text("300")}, {"favo_r_0", row(9, 9, "z")}},
         {"1:1:a"},
         {"2:1:b", "3:2:c"},
         false,
         false,
         100,
         200},
        {"new generation without rows empties", {{"favo_gt", number(101)}}, {}, {"2:1:b", "3:2:c"}, false, false, 101,
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the start again makes the cases independent of their order, since the case
        // before may have emptied a set or left it calculating.
        likes->initRanking(withRows);
        // Stops here if the start was not restored, as the comparisons below would then mean
        // nothing.
        ASSERT_EQ(likes->getRankingRowset()->count(), 1u);
        likes->initRanking(c.answer);
        EXPECT_EQ(describe(likes->getRankingRowset()), c.rows);
        EXPECT_EQ(describe(likes->getRankingResultRowset()), c.resultRows);
        EXPECT_EQ(likes->getRankingCalculating(), c.calculating);
        EXPECT_EQ(likes->getRankingResultCalculating(), c.resultCalculating);
        EXPECT_EQ(likes->getRankingGenerateTimestamp(), c.generated);
        EXPECT_EQ(likes->getRankingResultGenerateTimestamp(), c.resultGenerated);
    }
}

TEST_F(FavoriteDataTest, YearAndMonthNeedBothAndGiveLastMonthsResult) {
    struct Case {
        const char* name;
        JsonMap answer;
        int year, month, resultYear, resultMonth;
    };
    // Nothing is reset between these cases, so a refused answer must show the year and month of an
    // earlier one; the first case relies on a new manager holding zeros. The result is one month
    // back: January 2019 gives December 2018, July gives June of the same year. Month 0 has no
    // month before it and stays 0, and the smallest year cannot go lower, so its January keeps the
    // year.
    const std::vector<Case> cases = {
        {"unknown", {}, 0, 0, 0, 0},
        {"January", {{"favo_y", number(2019)}, {"favo_m", number(1)}}, 2019, 1, 2018, 12},
        {"month only", {{"favo_m", number(7)}}, 2019, 1, 2018, 12},
        {"year as text", {{"favo_y", text("2030")}, {"favo_m", number(7)}}, 2019, 1, 2018, 12},
        {"July", {{"favo_y", number(2026)}, {"favo_m", number(7)}}, 2026, 7, 2026, 6},
        {"year 0", {{"favo_y", number(0)}, {"favo_m", number(3)}}, 0, 3, 0, 2},
        {"month 0", {{"favo_y", number(2026)}, {"favo_m", number(0)}}, 2026, 0, 2026, 0},
        {"smallest year in January", {{"favo_y", number(-1e20)}, {"favo_m", number(1)}}, kIntMin, 1, kIntMin, 12},
        // No month: the held year and month stay (the smallest one once made last month's overflow).
        {"month 13", {{"favo_y", number(2027)}, {"favo_m", number(13)}}, kIntMin, 1, kIntMin, 12},
        {"smallest month", {{"favo_y", number(2027)}, {"favo_m", number(-21474836491.0)}}, kIntMin, 1, kIntMin, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        likes->initRanking(c.answer);
        EXPECT_EQ(likes->getRankingYear(), c.year);
        EXPECT_EQ(likes->getRankingMonth(), c.month);
        EXPECT_EQ(likes->getRankingResultYear(), c.resultYear);
        EXPECT_EQ(likes->getRankingResultMonth(), c.resultMonth);
    }
}

TEST_F(FavoriteDataTest, NewHistoryEntriesRaiseTheStoredCountUpToFifty) {
    struct Case {
        const char* name;
        int storedId, storedCount;
        JsonMap answer;
        int id, count;
    };
    // The id decides first: unless a numeric id above the stored one arrives, both records stay,
    // whatever count is sent. With a newer id the count is added, 3 + 4 = 7, and the sum is held
    // between 0 and 50, so 45 + 10 gives 50. A missing or non-numeric count adds nothing, but the
    // id still moves on. A huge id is clamped to the largest int and counts as newer.
    const std::vector<Case> cases = {
        {"no latest id", 5, 3, {{"favo_cup", number(4)}}, 5, 3},
        {"same id", 5, 3, {{"favo_latest_id", number(5)}, {"favo_cup", number(5)}}, 5, 3},
        {"older id", 5, 3, {{"favo_latest_id", number(4)}, {"favo_cup", number(5)}}, 5, 3},
        {"newer", 5, 3, {{"favo_latest_id", number(9)}, {"favo_cup", number(4)}}, 9, 7},
        {"newer without count", 5, 3, {{"favo_latest_id", number(6)}}, 6, 3},
        {"count as text", 5, 3, {{"favo_latest_id", number(6)}, {"favo_cup", text("4")}}, 6, 3},
        {"capped", 1, 45, {{"favo_latest_id", number(2)}, {"favo_cup", number(10)}}, 2, 50},
        {"huge count", 1, 45, {{"favo_latest_id", number(2)}, {"favo_cup", number(1e30)}}, 2, 50},
        {"negative count", 1, 3, {{"favo_latest_id", number(2)}, {"favo_cup", number(-1e30)}}, 2, 0},
        {"latest id as text", 1, 3, {{"favo_latest_id", text("9")}, {"favo_cup", number(1)}}, 1, 3},
        {"huge id", 1, 3, {{"favo_latest_id", number(1e30)}, {"favo_cup", number(1)}}, kIntMax, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes both records itself, so nothing carries over from the case before.
        PNRecordIO::write(PNRecordKeys::kHistoryLatestId, c.storedId);
        PNRecordIO::write(PNRecordKeys::kHistoryBadgeCount, c.storedCount);
        likes->initHistory(c.answer, false);
        EXPECT_EQ(likes->getHistoryLatestIdPlist(), c.id);
        EXPECT_EQ(likes->getHistoryBadgeCountPlist(), c.count);
        // Reads the record directly, past the getter's own clamping, to show that the stored
        // number itself is within range.
        EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kHistoryBadgeCount), c.count);
    }
}

TEST_F(FavoriteDataTest, TheHistoryRecordsAreKeptWithinRangeAndOutliveTheCore) {
    // With no record written yet, both getters give 0.
    EXPECT_EQ(likes->getHistoryLatestIdPlist(), 0);
    EXPECT_EQ(likes->getHistoryBadgeCountPlist(), 0);
    // The count is clamped on writing with either value of the last argument: 120 is stored as 50
    // and -4 as 0.
    likes->writeHistoryPlist(77, 120, false);
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kHistoryBadgeCount), 50);
    likes->writeHistoryPlist(78, -4, true);
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kHistoryBadgeCount), 0);
    likes->writeHistoryPlist(79, 12, false);

    // Both the core and the defaults object go, so the values read below have to come from storage
    // and not from memory. From here on likes must not be used.
    GameCore::releaseGameCore();
    engine::UserDefault::destroyInstance();
    FavoriteManager* fresh = GameCore::sharedGameCore()->getFavoriteManager();
    EXPECT_EQ(fresh->getHistoryLatestIdPlist(), 79);
    EXPECT_EQ(fresh->getHistoryBadgeCountPlist(), 12);
    // A count beyond the badge's range, as an older install may hold, reads within it.
    PNRecordIO::write(PNRecordKeys::kHistoryBadgeCount, 999);
    EXPECT_EQ(fresh->getHistoryBadgeCountPlist(), 50);
}

}  // namespace
}  // namespace eventstest
