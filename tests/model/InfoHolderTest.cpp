/*
 * Checks how the entries of a mailbox answer become rows and how the holder keeps and counts them.
 * Each entry has common keys plus keys of its kind, and the type number decides which row class is
 * built and which of those keys are needed. A fault in the common keys ends the list, while a
 * fault in the kind's keys loses just that entry. Small helpers build the JSON text, so most tests
 * state only the part that matters to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "ModelFixture.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "engine/draw/LabelTTF.h"
#include "model/FavoriteRankingRow.h"
#include "model/InfoHolder.h"
#include "model/InfoLoginBonusRow.h"
#include "model/InfoRow.h"
#include "model/NewsRow.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/PresentRow.h"

using modeltest::answer;

namespace {

// An "info_%d" object: the common keys, then the kind's own keys (JSON members).
std::string entry(int id, int type, const std::string& own, int status = 0) {
    std::string text = "{\"info_id\":" + std::to_string(id) + ",\"info_type\":" + std::to_string(type) +
                       ",\"info_status\":" + std::to_string(status) + ",\"info_timestamp\":1700000000";
    // The comma is written only when something follows, so that an entry with no keys of its own
    // is still valid JSON and fails for the missing keys alone.
    if (!own.empty()) text += "," + own;
    return text + "}";
}

std::string mailbox(const std::vector<std::string>& entries) {
    std::string text = "{";
    for (size_t i = 0; i < entries.size(); ++i) {
        // The index still advances past an empty text, which leaves a real gap: {a, "", b} gives
        // info_0 and info_2.
        if (entries[i].empty()) continue;
        // A length above 1 means that an entry already follows the opening brace. Testing the
        // index instead would put a comma first whenever entry 0 is left out.
        if (text.size() > 1) text += ",";
        text += "\"info_" + std::to_string(i) + "\":" + entries[i];
    }
    return text + "}";
}

// The least a sender entry needs; total experience and sign-in time are optional.
const std::string kSender = R"("info_other_member_id":5,"info_other_member_name":"Ren")";
// Both keys are needed by the kinds 10, 20 and 21; with one of them missing the entry is dropped.
const std::string kPresent = R"("info_bridge_present_diamond":2,"info_bridge_present_coin":300)";

std::vector<int> rowIds(const engine::Array* rows) {
    std::vector<int> ids;
    for (engine::Ref* row : *rows) ids.push_back(static_cast<InfoRow*>(row)->getId());
    return ids;
}

class InfoHolderTest : public modeltest::ModelTest {
protected:
    // The only row of a one-entry mailbox, or null.
    InfoRow* onlyRow(const std::string& json) {
        engine::Array* rows = InfoHolder::createRowset(answer(json));
        // An ASSERT cannot stand in a function that returns a value, so the failure is noted here
        // and null is returned. Callers then stop at their own ASSERT_NE.
        EXPECT_EQ(rows->count(), 1u);
        return rows->count() == 1 ? static_cast<InfoRow*>(rows->objectAtIndex(0)) : nullptr;
    }
};

TEST_F(InfoHolderTest, TheCommonKeysFillEveryRow) {
    InfoRow* row = onlyRow(mailbox({entry(71, 10, kPresent, 1)}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getId(), 71);
    EXPECT_EQ(row->getType(), 10);
    EXPECT_EQ(row->getStatus(), 1);
    EXPECT_EQ(row->getModifyTimestamp(), 1700000000);
}

TEST_F(InfoHolderTest, EachKindBecomesItsOwnRecord) {
    // The cast tests the class that was really built, not the type field. It also passes a null
    // on, so a missing row and a row of the wrong class both end at the ASSERT below.
    auto* bonus = dynamic_cast<InfoLoginBonusRow*>(onlyRow(mailbox(
        {entry(1, 9, R"("info_bridge_login_bonus_rank":3,"info_bridge_login_bonus_count":12)")})));
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->getRank(), 3);
    EXPECT_EQ(bonus->getCount(), 12);

    for (int type : {10, 20, 21}) {
        auto* present = dynamic_cast<PresentRow*>(onlyRow(mailbox({entry(1, type, kPresent)})));
        ASSERT_NE(present, nullptr) << type;
        EXPECT_EQ(present->getDiamond(), 2);
        EXPECT_EQ(present->getCoin(), 300);
        // These kinds carry no title, so there is nothing to make a label from.
        EXPECT_EQ(present->getLabel(), nullptr);
    }

    // Kind 30 is the same class as the presents above but reads its amounts from the app_news keys
    // and has a title, which becomes the label.
    auto* titled = dynamic_cast<PresentRow*>(onlyRow(
        mailbox({entry(1, 30, R"("app_news_title":"Spring gift","app_news_coin":50,"app_news_diamond":1)")})));
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(titled->getCoin(), 50);
    EXPECT_EQ(titled->getDiamond(), 1);
    ASSERT_NE(titled->getLabel(), nullptr);
    EXPECT_EQ(titled->getLabel()->getString(), "Spring gift");
    EXPECT_EQ(titled->getLabel()->getFontName(), "Arial");
    // The expected size goes through resizeX as well, so the check does not depend on the window
    // size of the test run.
    EXPECT_FLOAT_EQ(titled->getLabel()->getFontSize(), WindowUtility::resizeX(20.f));

    auto* ranking = dynamic_cast<FavoriteRankingRow*>(onlyRow(mailbox(
        {entry(1, 31, R"("info_bridge_favorite_ranking_year":2026,"info_bridge_favorite_ranking_month":7,
                        "info_bridge_favorite_ranking_rank":3,"info_bridge_favorite_ranking_gold_ticket":5)")})));
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getYear(), 2026);
    EXPECT_EQ(ranking->getMonth(), 7);
    EXPECT_EQ(ranking->getRank(), 3);
    EXPECT_EQ(ranking->getGoldTicket(), 5);

    auto* news = dynamic_cast<NewsRow*>(onlyRow(mailbox({entry(1, 99, R"("app_news_id":8,"app_news_title":"New fish")")})));
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->getNewsId(), 8);
    ASSERT_NE(news->getLabel(), nullptr);
    EXPECT_EQ(news->getLabel()->getString(), "New fish");
    // The label must also have been turned into a texture, not just created.
    EXPECT_NE(news->getLabelTexture(), nullptr);
}

TEST_F(InfoHolderTest, OtherKindsNameTheSender) {
    for (int type : {1, 2, 5}) {
        InfoRow* row = onlyRow(mailbox({entry(1, type,
                                              R"("info_other_member_id":5,"info_other_member_name":"Ren",
                                              "info_other_member_total_experience":93,
                                              "info_other_member_sign_in_timestamp":1699999999)")}));
        ASSERT_NE(row, nullptr) << type;
        // Compares the exact class: a dynamic_cast to InfoRow would accept the derived rows too.
        EXPECT_EQ(typeid(*row), typeid(InfoRow)) << type;
        EXPECT_EQ(row->getType(), type);
        // The sender's id is kept twice, in the row and in its record, and both must agree.
        EXPECT_EQ(row->getMemberId(), 5);
        const OtherPlayerInfo* info = row->getOtherPlayerInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getMemberId(), 5);
        EXPECT_EQ(info->getName()->getString(), "Ren");
        EXPECT_EQ(info->getTotalExperience(), 93);
        EXPECT_EQ(info->getSignInTimestamp(), 1699999999);
        ASSERT_NE(row->getLabel(), nullptr);
        EXPECT_EQ(row->getLabel()->getString(), "Ren");
        // Sender names are set at 22, larger than the 20 used for the title of a present.
        EXPECT_FLOAT_EQ(row->getLabel()->getFontSize(), WindowUtility::resizeX(22.f));
    }
}

// An empty name is a valid string, so the entry still becomes a row with a record; only the label
// and its texture are left out.
TEST_F(InfoHolderTest, ASenderWithoutOptionalKeysOrNameHasDefaultsAndNoLabel) {
    InfoRow* row = onlyRow(mailbox({entry(1, 2, R"("info_other_member_id":5,"info_other_member_name":"")")}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getOtherPlayerInfo()->getTotalExperience(), 0);
    EXPECT_EQ(row->getOtherPlayerInfo()->getSignInTimestamp(), 0);
    EXPECT_EQ(row->getLabel(), nullptr);
    EXPECT_EQ(row->getLabelTexture(), nullptr);
}

struct ListCase {
    const char* name;
    std::vector<std::string> entries;  // by index; "" leaves the index out
    std::vector<int> ids;
};

class InfoListTest : public InfoHolderTest, public testing::WithParamInterface<ListCase> {};

TEST_P(InfoListTest, ReadsTheRowsItCan) {
    EXPECT_EQ(rowIds(InfoHolder::createRowset(answer(mailbox(GetParam().entries)))), GetParam().ids);
}

// KindKeyMissingSkipsTheEntry lacks the coin key in entry 2 and expects 1, 3, so reading goes on
// after it. CommonKeyMissingEndsTheList lacks info_status in entry 2 and expects just 1, although
// entry 3 is complete. The quoted "1" as info_type has the same effect as a missing key.
INSTANTIATE_TEST_SUITE_P(
    Answers, InfoListTest,
    testing::Values(
        ListCase{"None", {}, {}},
        ListCase{"GapEndsTheList", {entry(1, 1, kSender), "", entry(3, 1, kSender)}, {1}},
        ListCase{"KindKeyMissingSkipsTheEntry",
                 {entry(1, 10, kPresent), entry(2, 10, R"("info_bridge_present_diamond":2)"), entry(3, 10, kPresent)},
                 {1, 3}},
        ListCase{"KindKeyOfAnotherTypeSkipsTheEntry",
                 {entry(1, 99, R"("app_news_id":1,"app_news_title":2)"), entry(2, 1, kSender)},
                 {2}},
        ListCase{"SenderMissingSkipsTheEntry", {entry(1, 1, ""), entry(2, 2, kSender)}, {2}},
        ListCase{"CommonKeyMissingEndsTheList",
                 {entry(1, 1, kSender),
                  R"({"info_id":2,"info_type":1,"info_timestamp":1,"info_other_member_id":5,"info_other_member_name":"a"})",
                  entry(3, 1, kSender)},
                 {1}},
        ListCase{"CommonKeyOfAnotherTypeEndsTheList",
                 {entry(1, 1, kSender),
                  R"({"info_id":2,"info_type":"1","info_status":0,"info_timestamp":1,"info_other_member_id":5,"info_other_member_name":"a"})",
                  entry(3, 1, kSender)},
                 {1}},
        ListCase{"NotAnObjectEndsTheList", {entry(1, 1, kSender), "\"mail\"", entry(3, 1, kSender)}, {1}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(InfoHolderTest, HugeNumbersAreHeldWithinTheirTypes) {
    // The type stays an ordinary 10, so that the row class can be chosen while the numbers around
    // it are out of range.
    InfoRow* row = onlyRow(
        R"({"info_0":{"info_id":1e300,"info_type":10,"info_status":-1e300,"info_timestamp":-1e300,
            "info_bridge_present_diamond":1e300,"info_bridge_present_coin":-5.7}})");
    ASSERT_NE(row, nullptr);
    auto* present = dynamic_cast<PresentRow*>(row);
    ASSERT_NE(present, nullptr);
    EXPECT_EQ(row->getId(), INT32_MAX);
    EXPECT_EQ(row->getStatus(), INT32_MIN);
    EXPECT_EQ(row->getModifyTimestamp(), INT64_MIN);
    EXPECT_EQ(present->getDiamond(), INT32_MAX);
    // Fractions are cut toward zero, so -5.7 gives -5 and not -6.
    EXPECT_EQ(present->getCoin(), -5);
}

TEST_F(InfoHolderTest, TheHolderCountsItsUnreadRows) {
    InfoHolder* holder = new InfoHolder();
    EXPECT_EQ(holder->unreadCount(), 0);
    for (engine::Ref* row : *InfoHolder::createRowset(answer(mailbox(
             {entry(1, 1, kSender, 0), entry(2, 1, kSender, 1), entry(3, 1, kSender, 0), entry(4, 1, kSender, 7)})))) {
        holder->addRow(static_cast<InfoRow*>(row));
    }
    // Status 0 alone counts as unread: of 0, 1, 0, 7 two rows qualify, and the 7 is as good as
    // read.
    EXPECT_EQ(holder->unreadCount(), 2);
    auto* first = static_cast<InfoRow*>(holder->getRowset()->objectAtIndex(0));
    holder->removeRow(first);
    // The removed row had status 0, so the count drops from 2 to 1 and must follow the list as it
    // now is.
    EXPECT_EQ(holder->unreadCount(), 1);
    EXPECT_EQ(rowIds(holder->getRowset()), (std::vector<int>{2, 3, 4}));
    holder->removeAllRow();
    EXPECT_EQ(holder->unreadCount(), 0);
    holder->release();
}

TEST_F(InfoHolderTest, AMailboxLongerThanTheCapStopsAtTheCap) {
    JsonMap response;
    const picojson::value object(answer(entry(1, 1, kSender)));
    // Every index up to two past the cap holds the same usable object, so neither a gap nor a
    // faulty entry can end the list before the cap does.
    for (int i = 0; i < InfoHolder::kMaxRowsPerAnswer + 2; ++i) response["info_" + std::to_string(i)] = object;
    EXPECT_EQ(InfoHolder::createRowset(response)->count(), static_cast<unsigned>(InfoHolder::kMaxRowsPerAnswer));
}

TEST_F(InfoHolderTest, ThePlayerKeepsItsHolderAndAppendsEachAnswer) {
    Player* player = core()->getPlayer();
    // Fetched before the answers arrive, so the checks below also show that the player goes on
    // filling this same object instead of putting a new one in its place.
    InfoHolder* holder = player->getInfoHolder();
    ASSERT_NE(holder, nullptr);
    const JsonMap response = answer(mailbox({entry(1, 1, kSender), entry(2, 99, R"("app_news_id":1,"app_news_title":"t")")}));
    player->initPlayerData(response, false);
    // The second argument differs between the two calls, yet the rows are appended both times: 1,
    // 2 becomes 1, 2, 1, 2.
    player->initPlayerData(response, true);
    EXPECT_EQ(rowIds(holder->getRowset()), (std::vector<int>{1, 2, 1, 2}));
    // Setting null is ignored, so the player is never left without a holder by this call.
    player->setInfoHolder(nullptr);
    EXPECT_EQ(player->getInfoHolder(), holder);
}

}  // namespace
