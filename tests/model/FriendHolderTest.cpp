/*
 * Checks how friend rows are built from a JSON answer and kept by their holder. Objects are read
 * from index 0 upward into rows, each with a record of the other player, and reading ends at the
 * first index that is absent or lacks a usable required key. Optional keys fall back to defaults
 * instead. Further tests cover reading a single key, the holder's order and reference counts, and
 * the player, which adds the rows of every answer to those it has.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"

using modeltest::answer;

namespace {

// A complete "friend_%d" object with the given ids, as JSON text.
std::string friendObject(int id, int memberId, int status = 3) {
    // Holds the six required keys and none of the three optional ones. The text is the bare
    // object; callers put the "friend_N" key and the outer braces around it.
    return "{\"friend_id\":" + std::to_string(id) + ",\"friend_member_id\":" + std::to_string(memberId) +
           ",\"status\":" + std::to_string(status) +
           ",\"friend_member_name\":\"Aoi\",\"friend_member_total_experience\":100,"
           "\"friend_member_sign_in_stamp\":1700000000}";
}

// The ids stand for the rows in comparisons. The cast is unchecked, so the array must hold rows of
// this family only.
std::vector<int> rowIds(const engine::Array* rows) {
    std::vector<int> ids;
    for (engine::Ref* row : *rows) ids.push_back(static_cast<VisitRow*>(row)->getId());
    return ids;
}

class FriendHolderTest : public modeltest::ModelTest {};

TEST_F(FriendHolderTest, ACompleteObjectFillsTheRowAndItsRecord) {
    const JsonMap response = answer(
        R"({"friend_0":{"friend_id":41,"friend_member_id":900,"status":2,"friend_member_name":"Aoi",
            "friend_member_total_experience":603,"friend_member_sign_in_stamp":1700000123,
            "friend_moss_count":4,"friend_hungry_per":55,"f_m_w_c":3}})");
    engine::Array* rows = FriendHolder::createRowset(response);
    ASSERT_EQ(rows->count(), 1u);
    auto* row = static_cast<FriendRow*>(rows->objectAtIndex(0));
    EXPECT_EQ(row->getId(), 41);
    EXPECT_EQ(row->getMemberId(), 900);
    // The sign-in stamp in the answer belongs to the record; the row's own timestamp must not pick
    // it up and stays 0.
    EXPECT_EQ(row->getModifyTimestamp(), 0);
    const OtherPlayerInfo* info = row->getOtherPlayerInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getMemberId(), 900);
    EXPECT_EQ(info->getStatus(), 2);
    ASSERT_NE(info->getName(), nullptr);
    EXPECT_EQ(info->getName()->getString(), "Aoi");
    EXPECT_EQ(info->getTotalExperience(), 603);
    EXPECT_EQ(info->getSignInTimestamp(), 1700000123);
    EXPECT_EQ(info->getMossCount(), 4);
    EXPECT_EQ(info->getAvgHungryPercent(), 55);
    EXPECT_EQ(info->getWaterBoxCount(), 3);
    // The array and the autorelease pool hold the row; the record only the row.
    EXPECT_EQ(info->getReferenceCount(), 1u);
}

TEST_F(FriendHolderTest, OptionalKeysKeepTheirDefaults) {
    engine::Array* rows = FriendHolder::createRowset(answer("{\"friend_0\":" + friendObject(1, 2) + "}"));
    ASSERT_EQ(rows->count(), 1u);
    const OtherPlayerInfo* info = static_cast<FriendRow*>(rows->objectAtIndex(0))->getOtherPlayerInfo();
    EXPECT_EQ(info->getMossCount(), 0);
    EXPECT_EQ(info->getAvgHungryPercent(), 0);
    // The water box count starts at 1, unlike the other two optional values, which start at 0.
    EXPECT_EQ(info->getWaterBoxCount(), 1);
}

struct ListCase {
    const char* name;
    std::string json;
    std::vector<int> ids;
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class FriendListTest : public FriendHolderTest, public testing::WithParamInterface<ListCase> {};

TEST_P(FriendListTest, ReadsRowsUpToTheFirstUnusableObject) {
    EXPECT_EQ(rowIds(FriendHolder::createRowset(answer(GetParam().json))), GetParam().ids);
}

// These are members without outer braces, so the cases can join them with commas in whatever order
// they need.
const std::string kFriend0 = "\"friend_0\":" + friendObject(10, 100);
const std::string kFriend1 = "\"friend_1\":" + friendObject(11, 101);

// InOrder writes friend_1 before friend_0 in the text and still expects 10, 11: the index decides,
// not the position. In the cases with a broken friend_1 and a complete friend_2, the latter must
// not appear, since an unusable object ends the list and is not skipped. A quoted "11" is not
// converted to a number and makes its object unusable.
INSTANTIATE_TEST_SUITE_P(
    Answers, FriendListTest,
    testing::Values(
        ListCase{"None", "{}", {}},
        ListCase{"InOrder", "{" + kFriend1 + "," + kFriend0 + "}", {10, 11}},
        ListCase{"GapEndsTheList", "{" + kFriend0 + ",\"friend_2\":" + friendObject(12, 102) + "}", {10}},
        ListCase{"NoIndexZero", "{" + kFriend1 + "}", {}},
        ListCase{"MissingNameEndsTheList",
                 "{" + kFriend0 +
                     R"(,"friend_1":{"friend_id":11,"friend_member_id":101,"status":3,
                     "friend_member_total_experience":1,"friend_member_sign_in_stamp":1},)" +
                     "\"friend_2\":" + friendObject(12, 102) + "}",
                 {10}},
        ListCase{"MissingStampEndsTheList",
                 "{" + kFriend0 +
                     R"(,"friend_1":{"friend_id":11,"friend_member_id":101,"status":3,
                     "friend_member_name":"x","friend_member_total_experience":1}})",
                 {10}},
        ListCase{"NotAnObjectEndsTheList",
                 "{" + kFriend0 + R"(,"friend_1":[1,2],"friend_2":)" + friendObject(12, 102) + "}", {10}},
        ListCase{"StringIdEndsTheList",
                 "{" + kFriend0 +
                     R"(,"friend_1":{"friend_id":"11","friend_member_id":101,"status":3,
                     "friend_member_name":"x","friend_member_total_experience":1,
                     "friend_member_sign_in_stamp":1}})",
                 {10}},
        ListCase{"NumberNameEndsTheList",
                 "{" + kFriend0 +
                     R"(,"friend_1":{"friend_id":11,"friend_member_id":101,"status":3,
                     "friend_member_name":7,"friend_member_total_experience":1,
                     "friend_member_sign_in_stamp":1}})",
                 {10}},
        ListCase{"NullValueEndsTheList", R"({"friend_0":null})", {}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Required numbers are clamped to the field's type: 1e300 becomes the largest int and -1e300 the
// smallest. 1e19 is beyond even 64 bits, so it would go wrong if it were first converted to a
// 64-bit integer without a check. The empty name is still a string, so the row is kept. Optional
// keys of the wrong type count as absent and do not end the list.
TEST_F(FriendHolderTest, WrongOptionalTypesAndHugeNumbersAreHeld) {
    const JsonMap response = answer(
        R"({"friend_0":{"friend_id":1e300,"friend_member_id":-1e300,"status":3,"friend_member_name":"",
            "friend_member_total_experience":1e19,"friend_member_sign_in_stamp":1e300,
            "friend_moss_count":"4","friend_hungry_per":null,"f_m_w_c":{}}})");
    engine::Array* rows = FriendHolder::createRowset(response);
    ASSERT_EQ(rows->count(), 1u);
    auto* row = static_cast<FriendRow*>(rows->objectAtIndex(0));
    EXPECT_EQ(row->getId(), INT32_MAX);
    EXPECT_EQ(row->getMemberId(), INT32_MIN);
    const OtherPlayerInfo* info = row->getOtherPlayerInfo();
    EXPECT_EQ(info->getTotalExperience(), INT32_MAX);
    // The stamp is a 64-bit field, so its limit is INT64_MAX and not the int limit of the fields
    // above.
    EXPECT_EQ(info->getSignInTimestamp(), INT64_MAX);
    EXPECT_EQ(info->getMossCount(), 0);
    EXPECT_EQ(info->getAvgHungryPercent(), 0);
    EXPECT_EQ(info->getWaterBoxCount(), 1);
}

TEST_F(FriendHolderTest, AListLongerThanTheCapStopsAtTheCap) {
    JsonMap response;
    // Parsed once and stored under every key; equal ids do no harm, because the reader does not
    // look for duplicates.
    const JsonMap object = answer(friendObject(1, 2));
    for (int i = 0; i < FriendHolder::kMaxRowsPerAnswer + 3; ++i) {
        response["friend_" + std::to_string(i)] = picojson::value(object);
    }
    EXPECT_EQ(FriendHolder::createRowset(response)->count(), static_cast<unsigned>(FriendHolder::kMaxRowsPerAnswer));
}

TEST_F(FriendHolderTest, CreateRowReadsTheNamedKey) {
    const JsonMap response = answer("{\"friend_0\":" + friendObject(7, 70) + "}");
    FriendRow* row = FriendHolder::createRow(engine::String::create("friend_0"), response);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getId(), 7);
    EXPECT_EQ(FriendHolder::createRow(engine::String::create("friend_1"), response), nullptr);
    // A null key gives no row, the same result as a key that the answer does not have.
    EXPECT_EQ(FriendHolder::createRow(nullptr, response), nullptr);
}

TEST_F(FriendHolderTest, TheHolderKeepsItsRowsInOrder) {
    FriendHolder* holder = new FriendHolder();
    FriendRow* a = new FriendRow();
    FriendRow* b = new FriendRow();
    FriendRow* c = new FriendRow();
    a->setId(1);
    b->setId(2);
    c->setId(3);
    holder->addRow(a);
    holder->addRow(b);
    // Index 0 puts the row in front and moves the others back: 1, 2 becomes 3, 1, 2.
    holder->insertRow(0, c);
    EXPECT_EQ(rowIds(holder->getRowset()), (std::vector<int>{3, 1, 2}));
    // An index beyond the end appends. The same row is now in the list twice, which the holder
    // allows.
    holder->insertRow(99, c);
    EXPECT_EQ(rowIds(holder->getRowset()), (std::vector<int>{3, 1, 2, 3}));
    // Takes out the first occurrence only: 3, 1, 2, 3 becomes 1, 2, 3.
    holder->removeRow(c);
    EXPECT_EQ(rowIds(holder->getRowset()), (std::vector<int>{1, 2, 3}));
    holder->removeAllRow();
    EXPECT_TRUE(holder->getRowset()->empty());
    // What is left is the reference from new, so the holder has given back its own on removal.
    EXPECT_EQ(a->getReferenceCount(), 1u);
    // The rows were never handed to the autorelease pool, so the test has to release them itself.
    for (FriendRow* row : {a, b, c}) row->release();
    holder->release();
}

TEST_F(FriendHolderTest, ThePlayerAppendsTheRowsOfEachPlayerDataAnswer) {
    // This player belongs to the core, so the test does not release it.
    Player* player = core()->getPlayer();
    const JsonMap response = answer("{" + kFriend0 + "," + kFriend1 + "}");
    player->initPlayerData(response, false);
    // The same answer a second time neither replaces the rows nor drops known ids: 10, 11 becomes
    // 10, 11, 10, 11. A caller that wants a fresh list has to empty it first.
    player->initPlayerData(response, false);
    EXPECT_EQ(rowIds(player->getAllFriends()), (std::vector<int>{10, 11, 10, 11}));
}

}  // namespace
