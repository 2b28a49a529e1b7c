/*
 * Exercises the player's friend list through Player: filtering by state, searching by member,
 * removing, reloading a row and counting the day's deletions. SetUp makes the recording scene the
 * core's delegate and then loads four rows from a JSON answer, so a test starts from row ids 1 to
 * 4 in that order. The tests change the list and compare its row ids, order included, while
 * messages raised on the way are read from the scene.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "PlayerTestSupport.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/ModelFixture.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"

using modeltest::answer;
using playertest::friendObject;
using playertest::numbered;
using playertest::rowIds;

namespace {

// Rows 1..4 of members 10, 20, 30, 20 in states 3, 2, 1, 2.
class PlayerFriendsTest : public modeltest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        core()->setDelegate(&scene);
        player()->initPlayerData(answer("{" +
                                        numbered("friend_", {friendObject(1, 10, 3), friendObject(2, 20, 2),
                                                             friendObject(3, 30, 1), friendObject(4, 20, 2)}) +
                                        "}"),
                                 false);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a list
        // that was loaded wrongly.
        ASSERT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{1, 2, 3, 4}));
    }
    Player* player() { return core()->getPlayer(); }
    // Builds one row outside the player's list. The key passed to createRow must equal the member
    // name wrapped around the object, here friend_0.
    static FriendRow* row(const std::string& object) {
        return FriendHolder::createRow(engine::String::create("friend_0"), answer("{\"friend_0\":" + object + "}"));
    }

    modeltest::RecordingScene scene;
};

TEST_F(PlayerFriendsTest, RowsByRelationState) {
    EXPECT_EQ(rowIds(player()->getFriends(2)), (std::vector<int>{2, 4}));
    EXPECT_EQ(rowIds(player()->getFriends(3)), (std::vector<int>{1}));
    EXPECT_EQ(rowIds(player()->getFriends(0)), (std::vector<int>{}));
    // Compares pointers, not contents: filtering must hand out an array of its own.
    EXPECT_NE(player()->getFriends(2), player()->getAllFriends());
}

TEST_F(PlayerFriendsTest, MemberSearches) {
    struct Case {
        int memberId;
        int status;
        int rowId;       // convertFriendId
        bool anyState;   // checkExistMemberInFriend (member)
        bool thatState;  // checkExistMemberInFriend (member, state)
    };
    // Member 20 has rows 2 and 4 in state 2, and the first one, 2, is the answer. Member 30 is
    // only in state 1, so asking for state 3 gives row id 0 and false, while the search over any
    // state still finds it.
    for (const Case& c : {Case{10, 3, 1, true, true}, Case{20, 2, 2, true, true}, Case{30, 3, 0, true, false},
                          Case{30, 1, 3, true, true}, Case{99, 3, 0, false, false}}) {
        SCOPED_TRACE("member " + std::to_string(c.memberId) + " state " + std::to_string(c.status));
        EXPECT_EQ(player()->convertFriendId(c.memberId, c.status), c.rowId);
        EXPECT_EQ(player()->checkExistMemberInFriend(c.memberId), c.anyState);
        EXPECT_EQ(player()->checkExistMemberInFriend(c.memberId, c.status), c.thatState);
    }
}

TEST_F(PlayerFriendsTest, RemoveTakesTheRowWithThatIdOnly) {
    player()->removeFriend(2);
    EXPECT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{1, 3, 4}));
    // 20 is a member id here, not a row id, so the list must stay as it is although two rows
    // belong to that member.
    player()->removeFriend(20);
    EXPECT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{1, 3, 4}));
}

TEST_F(PlayerFriendsTest, AHeldRowTakesTheNewStateAndProfileInPlace) {
    // Row id 3 matches a held row, but member 77 differs from its 30. That separates what a reload
    // copies from what it keeps: the member id stays 30, the state and the profile values are
    // replaced.
    FriendRow* newer = row(R"({"friend_id":3,"friend_member_id":77,"status":3,"friend_member_name":"Sora",
        "friend_member_total_experience":640,"friend_member_sign_in_stamp":1700000555,"friend_moss_count":6,
        "friend_hungry_per":42,"f_m_w_c":2})");
    ASSERT_NE(newer, nullptr);
    player()->reloadFriend(newer);
    EXPECT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{1, 2, 3, 4}));
    auto* held = static_cast<FriendRow*>(player()->getAllFriends()->objectAtIndex(2));
    // The held object itself is updated; the new row does not take its place in the array.
    EXPECT_NE(held, newer);
    EXPECT_EQ(held->getMemberId(), 30);
    const OtherPlayerInfo* info = held->getOtherPlayerInfo();
    EXPECT_EQ(info->getMemberId(), 30);
    EXPECT_EQ(info->getStatus(), 3);
    EXPECT_EQ(info->getName()->getString(), "Sora");
    EXPECT_EQ(info->getTotalExperience(), 640);
    EXPECT_EQ(info->getSignInTimestamp(), 1700000555);
    EXPECT_EQ(info->getMossCount(), 6);
    EXPECT_EQ(info->getAvgHungryPercent(), 42);
    EXPECT_EQ(info->getWaterBoxCount(), 2);
    // Row 3 was loaded in state 1, so the expected message belongs to the new state 3.
    EXPECT_EQ(scene.messages, (std::vector<std::pair<std::string, int>>{{"Friend registered.", 0}}));
}

TEST_F(PlayerFriendsTest, ANewRowComesFirstWithTheMessageOfItsState) {
    struct Case {
        int status;
        const char* message;
    };
    for (const Case& c : {Case{1, "Friend request sent."}, Case{3, "Friend registered."}}) {
        SCOPED_TRACE(c.message);
        // The scene keeps collecting across rounds, so the first message would otherwise still be
        // there in the second.
        scene.messages.clear();
        // Gives 51 and 53, ids the list does not hold yet, so reloadFriend inserts instead of
        // updating.
        const int rowId = 50 + c.status;
        player()->reloadFriend(row(friendObject(rowId, 500, c.status)));
        EXPECT_EQ(rowIds(player()->getAllFriends()).front(), rowId);
        EXPECT_EQ(scene.messages, (std::vector<std::pair<std::string, int>>{{c.message, 0}}));
    }
    // Both rounds work on the same list: four rows from SetUp plus two inserted.
    EXPECT_EQ(player()->getAllFriends()->count(), 6u);
}

TEST_F(PlayerFriendsTest, AnEmptyListTakesTheNewRowAndNoRowChangesNothing) {
    // An answer without friend members leaves no rows, so the insert below meets an empty list.
    player()->reloadData(answer("{}"));
    player()->reloadFriend(row(friendObject(8, 80, 1)));
    EXPECT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{8}));
    player()->reloadFriend(nullptr);
    EXPECT_EQ(rowIds(player()->getAllFriends()), (std::vector<int>{8}));
}

TEST_F(PlayerFriendsTest, DeletionsTodayCountUp) {
    player()->initPlayerData(answer(R"({"fdtc":1,"fdtmc":3})"), false);
    player()->incrementFriendDeleteTodayCount();
    EXPECT_EQ(player()->getFriendDeleteTodayCount(), 2);
    EXPECT_EQ(player()->getFriendDeleteTodayMaxCount(), 3);
    // 1e300 is far beyond an int. After the increment the count must stand at INT_MAX and not wrap
    // round to a negative number.
    player()->initPlayerData(answer(R"({"fdtc":1e300})"), false);
    player()->incrementFriendDeleteTodayCount();
    EXPECT_EQ(player()->getFriendDeleteTodayCount(), INT_MAX);
}

}  // namespace
