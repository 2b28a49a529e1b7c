// The friend-action service: limits, the deletion question, the commands and
// their keys, the answers applied to the player, messages and reports.
#include "FriendsFixture.h"
#include "model/FavoriteRow.h"
#include "model/SearchRow.h"

namespace friendstest {
namespace {

// Drives the friend commands against a test server and checks both ends. A typical case sets up
// the player's friend rows, prepares the answer page, calls a command on cloud(), delivers the
// answer, and then compares the fields sent, the log and the player's rows. The log holds scene
// callbacks and player messages in one list, so their order is checked as well. It has to be
// cleared after the setup or an earlier step whose calls should not count. The return value of a
// command tells whether its checks passed, not whether anything reached the server.
constexpr int kSent = OtherPlayerInfo::STATUS_REQUEST_SENT;
constexpr int kReceived = OtherPlayerInfo::STATUS_REQUEST_RECEIVED;
constexpr int kFriend = OtherPlayerInfo::STATUS_FRIEND;

std::vector<FriendEntry> concat(std::vector<FriendEntry> a, const std::vector<FriendEntry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The extra text goes after the friend object and inside the outer one, so it has to begin with a
// comma, as in ",\"read_info_ids_0\":40".
std::string friendAnswer(int id, int memberId, int status, const std::string& extra = "") {
    return "{\"exception\":0,\"friend_0\":{\"friend_id\":" + std::to_string(id) +
           ",\"friend_member_id\":" + std::to_string(memberId) + ",\"status\":" + std::to_string(status) +
           ",\"friend_member_name\":\"Nagi\",\"friend_member_total_experience\":300,"
           "\"friend_member_sign_in_stamp\":1699999000}" +
           extra + "}";
}

class FriendCloudTest : public FriendsTest {
protected:
    // Requests received from members 610 (row 20) and 611 (row 21), and the
    // unread mailbox notice `noticeId` of one of them, the only notice held.
    static InfoRow* twoRequestsAndANotice(int noticeId, int memberId) {
        setUpFriends({{20, 610, OtherPlayerInfo::STATUS_REQUEST_RECEIVED},
                      {21, 611, OtherPlayerInfo::STATUS_REQUEST_RECEIVED}});
        // Cleared after the friends are set and before the notice is added, so that the returned
        // row is the only one in the holder.
        player()->getInfoHolder()->removeAllRow();
        return addNotice(noticeId, memberId, InfoRow::INFO_TABLE_STATUS_UNREAD);
    }
};

TEST_F(FriendCloudTest, LimitsRefuseRequestsAndApprovalsWithTheirMessages) {
    struct LimitCase {
        const char* name;
        int friends;
        int sent;
        // A member pointer lets one loop run the request, the approval and the decline.
        bool (FriendCloud::*operation)(VisitRow*);
        // The expected return value, unlike `sent` above, which is the number of open requests the
        // player starts with.
        bool sent_;
        const char* page;  // null: nothing is sent
        int messageId;     // 0: no message
    };
    // Both capacities are 10. A request is checked against both, an approval against the friend
    // capacity alone, and a decline against neither. So 9 friends with 10 open requests stop a
    // request but not an approval, and 10 with 10 still let a decline through.
    const LimitCase cases[] = {
        {"request at the friend capacity", 10, 0, &FriendCloud::friendRequest, false, nullptr, 5},
        {"approval at the friend capacity", 10, 0, &FriendCloud::friendApprovalOk, false, nullptr, 5},
        {"request at the request capacity", 9, 10, &FriendCloud::friendRequest, false, nullptr, 6},
        {"approval with requests at capacity", 9, 10, &FriendCloud::friendApprovalOk, true, "friend_approval_ok", 0},
        {"request below both", 9, 9, &FriendCloud::friendRequest, true, "friend_request", 0},
        {"decline with a full list", 10, 10, &FriendCloud::friendApprovalNg, true, "friend_approval_ng", 0},
    };
    answerAll();
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        setUpFriends(concat(entries(c.friends, kFriend, 100), entries(c.sent, kSent, 200)), 10);
        log.clear();
        // The server keeps the requests of earlier cases, so each case counts from where it began.
        const std::size_t before = httpsServer->requests().size();
        EXPECT_EQ((cloud()->*c.operation)(row<SearchRow>(0, 9001)), c.sent_);
        if (c.page) {
            waitForRequests(before + 1);
            EXPECT_EQ(lastPage(), c.page);
            // The answer is taken in before the next case starts; otherwise its calls could land
            // in the log of that case.
            deliver();
        } else {
            // A frame is run before counting, so that a command sent by mistake has a chance to
            // show.
            test_support::stepFrame();
            EXPECT_EQ(httpsServer->requests().size(), before);
        }
        const CallLog messages = c.messageId ? CallLog{message(c.messageId)} : CallLog{};
        CallLog shown;
        for (const std::string& entry : log) {
            // Only messages are compared here, because commands that go out also log the indicator
            // and the result. rfind from position 0 is a prefix test.
            if (entry.rfind("message:", 0) == 0) shown.push_back(entry);
        }
        EXPECT_EQ(shown, messages);
    }
}

TEST_F(FriendCloudTest, ARequestSendsTheMemberAndStoresTheAnsweredRow) {
    setUpFriends({{1, 301, kFriend}});
    // The answer carries row id 55, which the request could not know; the checks below follow it
    // into the log and the player's rows.
    answerPage("friend_request", friendAnswer(55, 9001, kSent));
    ASSERT_TRUE(cloud()->friendRequest(row<SearchRow>(0, 9001)));
    deliverOne();
    EXPECT_EQ(httpsServer->requests().back().field("friend_request_member_id"), "9001");
    // 77 is the signed-in player and 9001 the member asked.
    EXPECT_EQ(httpsServer->requests().back().field("member_id"), "77");
    // On a request the player's message comes before the scene's callback; a withdrawal has them
    // the other way round.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", message(8), "finishedFriendRequest:55", "requestSuccess"}));
    // Looking the member up with the sent status proves that the row was stored with that status,
    // not just with the right id.
    EXPECT_EQ(player()->convertFriendId(9001, kSent), 55);
}

TEST_F(FriendCloudTest, WithdrawResolvesTheFriendRowIdByTheKindOfRow) {
    setUpFriends({{12, 501, kSent}, {13, 502, kFriend}, {14, 503, kSent}});
    struct WithdrawCase {
        const char* name;
        VisitRow* row;
        const char* friendId;  // null: nothing is sent
    };
    // The class of the row decides how the id is found. A friend row gives its own id, so 77 is
    // sent although the player holds no such row. Search, like and notice rows are looked up by
    // member among the sent requests: 501 gives 12 and 503 gives 14, while 502 is a friend and
    // gives nothing. A plain visit row is refused even though member 501 has a sent request.
    const WithdrawCase cases[] = {
        {"a friend row by its own id", row<FriendRow>(77, 999), "77"},
        {"a search result with a sent request", row<SearchRow>(0, 501), "12"},
        {"a like row with a sent request", row<FavoriteRow>(5, 503), "14"},
        {"a notice with a sent request", row<InfoRow>(40, 503), "14"},
        {"a search result of a friend", row<SearchRow>(0, 502), nullptr},
        {"a like row without any relation", row<FavoriteRow>(5, 600), nullptr},
        {"a row without member", row<SearchRow>(0, 0), nullptr},
        {"a plain visit row", row<VisitRow>(12, 501), nullptr},
        {"no row", nullptr, nullptr},
    };
    answerAll();
    for (const WithdrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = httpsServer->requests().size();
        EXPECT_EQ(cloud()->friendRequestDelete(c.row), c.friendId != nullptr);
        if (c.friendId) {
            waitForRequests(before + 1);
            EXPECT_EQ(lastPage(), "friend_request_delete");
            EXPECT_EQ(httpsServer->requests().back().field("friend_id"), c.friendId);
            deliver();
        } else {
            // Nothing may go out after a refusal, so a frame passes before the count is compared.
            test_support::stepFrame();
            EXPECT_EQ(httpsServer->requests().size(), before);
        }
    }
}

TEST_F(FriendCloudTest, AWithdrawnRequestLeavesTheHolderThenTellsTheSceneAndThePlayer) {
    setUpFriends({{12, 501, kSent}, {13, 502, kFriend}});
    // The id comes as 12.0 to check that a number written with a fraction still finds row 12.
    answerPage("friend_request_delete", "{\"exception\":0,\"delete_friend_ids_0\":12.0}");
    ASSERT_TRUE(cloud()->friendRequestDelete(row<SearchRow>(0, 501)));
    deliverOne();
    // The scene hears of the removal before the player's message is shown.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "finishedFriendRequestDelete", message(9), "requestSuccess"}));
    EXPECT_EQ(countOf(kSent), 0);
    // Only the withdrawn row goes; the friend in row 13 stays.
    EXPECT_EQ(countOf(kFriend), 1);
}

TEST_F(FriendCloudTest, DeletionAsksFirstAndCountsTheDay) {
    // After the capacity of 10 come the deletions already made today, 0, and the day's maximum, 1.
    setUpFriends({{13, 502, kFriend}, {15, 504, kFriend}}, 10, 0, 1);
    answerPage("friend_delete", "{\"exception\":0,\"delete_friend_ids_0\":13}");

    // Cancelled: nothing is sent.
    ASSERT_TRUE(cloud()->friendDelete(row<FriendRow>(13, 502)));
    // True from friendDelete() means that the question is open. No indicator has started, so
    // nothing has been sent yet.
    EXPECT_EQ(log, (CallLog{std::string("confirm:") + Language::lan(42)}));
    scene.answerQuestion(false);
    test_support::stepFrame();
    EXPECT_TRUE(httpsServer->requests().empty());

    // Confirmed from a search result: the friend row of that member goes.
    log.clear();
    ASSERT_TRUE(cloud()->friendDelete(row<SearchRow>(0, 502)));
    scene.answerQuestion(true);
    deliverOne();
    // The search result has no friend id of its own; member 502 leads to row 13.
    EXPECT_EQ(httpsServer->requests().back().field("friend_id"), "13");
    EXPECT_EQ(log, (CallLog{std::string("confirm:") + Language::lan(42), "startRequestIndicator",
                            "finishedFriendDelete", message(10), "requestSuccess"}));
    // The question was asked twice but the count is 1: a cancelled deletion does not use up the
    // day.
    EXPECT_EQ(player()->getFriendDeleteTodayCount(), 1);
    // 0 means that no row with this member and status is left.
    EXPECT_EQ(player()->convertFriendId(502, kFriend), 0);

    // The day's maximum of 1 is reached: refused without a question.
    log.clear();
    EXPECT_FALSE(cloud()->friendDelete(row<FriendRow>(15, 504)));
    EXPECT_EQ(log, (CallLog{message(106)}));
    EXPECT_NE(log.front().find('1'), std::string::npos) << "the maximum is filled in";
    // The single request is the confirmed deletion; the cancelled and the refused one added none.
    EXPECT_EQ(httpsServer->requests().size(), 1u);
}

TEST_F(FriendCloudTest, DeletionAtTheDailyMaximumNamesIt) {
    // Here the player starts with 3 of 3 deletions used, so even the first attempt is refused.
    setUpFriends({{13, 502, kFriend}}, 10, 3, 3);
    EXPECT_FALSE(cloud()->friendDelete(row<FriendRow>(13, 502)));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], message(106));
    EXPECT_NE(log[0].find('3'), std::string::npos);
    // No placeholder may be left in the text, so the 3 found above comes from the filled-in
    // maximum.
    EXPECT_EQ(log[0].find("%d"), std::string::npos);
    EXPECT_EQ(scene.questionTarget, nullptr);
}

TEST_F(FriendCloudTest, ConfirmedDeletionOfARowWithoutFriendSendsNothing) {
    // Member 502 has a sent request but is no friend, so there is no row to delete. The question
    // is still asked, because the friend row is looked up after the confirmation.
    setUpFriends({{13, 502, kSent}});
    ASSERT_TRUE(cloud()->friendDelete(row<SearchRow>(0, 502)));
    scene.answerQuestion(true);
    // A second call with no question open must send nothing either.
    cloud()->selector_executeFriendDelete(nullptr);
    test_support::stepFrame();
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(FriendCloudTest, ApprovalFromANoticeAddsTheFriendAndReadsTheNotice) {
    struct ApprovalCase {
        const char* name;
        // The notice id that the server reports as read, which need not be the one the approval
        // was made from.
        int answeredNotice;
        int expectedStatus;  // of the held notice 40
    };
    const ApprovalCase cases[] = {
        {"the notice named", 40, InfoRow::INFO_TABLE_STATUS_READ},
        {"a notice the player does not hold", 41, InfoRow::INFO_TABLE_STATUS_UNREAD},
    };
    for (const ApprovalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up anew for each case, because the approval turns the request of 610 into a friend.
        InfoRow* notice = twoRequestsAndANotice(40, 610);
        answerPage("friend_approval_ok",
                   friendAnswer(20, 610, kFriend, ",\"read_info_ids_0\":" + std::to_string(c.answeredNotice)));
        log.clear();
        // Reset after the setup, so that the badge list below holds only what the approval caused.
        testsupport::HostRecord::reset();
        ASSERT_TRUE(cloud()->friendApprovalOk(notice));
        deliverOne();
        EXPECT_EQ(httpsServer->requests().back().field("friend_member_id"), "610");
        // The notice id is sent because the row is a notice; the decline test shows the field
        // empty for a friend row.
        EXPECT_EQ(httpsServer->requests().back().field("info_id"), "40");
        EXPECT_EQ(log, (CallLog{"startRequestIndicator", message(7), "finishedFriendApprovalOk:20", "requestSuccess"}));
        // The ids in the answer decide which notice is read. When 41 is named, notice 40 stays
        // unread although the approval was made from it.
        EXPECT_EQ(notice->getStatus(), c.expectedStatus);
        EXPECT_EQ(player()->convertFriendId(610, kFriend), 20);
        std::vector<std::string> badges;
        for (const auto& call : testsupport::HostRecord::calls()) {
            if (call.method == "NativeCodeLauncher.setIconBadgeNumber") badges.push_back(call.arguments.at(0));
        }
        // Two requests less the approved one leave 1. The second case expects the same number
        // while notice 40 is still unread, so the notice adds nothing to the badge.
        EXPECT_EQ(badges, (std::vector<std::string>{"1"})) << "one request is left";
    }
}

TEST_F(FriendCloudTest, DeclineReportsTheMemberOfTheRemovedRow) {
    struct DeclineCase {
        const char* name;
        const char* deletedId;
        const char* reported;
        int receivedLeft;
    };
    // The member reported to the scene is looked up from the removed row. Id 21 belongs to 611; id
    // 99 is not held, so 0 is reported and both requests stay.
    const DeclineCase cases[] = {
        {"a held row", "21", "finishedFriendApprovalNg:611", 1},
        {"a row the player no longer holds", "99", "finishedFriendApprovalNg:0", 2},
    };
    for (const DeclineCase& c : cases) {
        SCOPED_TRACE(c.name);
        InfoRow* notice = twoRequestsAndANotice(41, 611);
        answerPage("friend_approval_ng",
                   std::string("{\"exception\":0,\"delete_friend_ids_0\":") + c.deletedId + ",\"read_info_ids_0\":41}");
        log.clear();
        ASSERT_TRUE(cloud()->friendApprovalNg(row<FriendRow>(21, 611)));
        deliverOne();
        EXPECT_EQ(httpsServer->requests().back().field("friend_member_id"), "611");
        EXPECT_EQ(httpsServer->requests().back().field("info_id"), "") << "a friend row is no notice";
        EXPECT_EQ(log, (CallLog{"startRequestIndicator", c.reported, message(12), "requestSuccess"}));
        EXPECT_EQ(countOf(kReceived), c.receivedLeft);
        // The notice is marked read in both cases, even when the answer's friend id matched no
        // row.
        EXPECT_EQ(notice->getStatus(), InfoRow::INFO_TABLE_STATUS_READ);
    }
}

TEST_F(FriendCloudTest, AnswersWithoutTheirKeyChangeNothing) {
    struct BadAnswerCase {
        const char* name;
        const char* page;
        const char* body;
        // Kept as a function so that the command runs after its answer page is set and the log is
        // cleared.
        std::function<bool()> send;
    };
    // The bodies are valid JSON without an exception, but the expected value is absent, of the
    // wrong type (text for a number, a list for an object) or under index 1 instead of 0.
    const std::vector<BadAnswerCase> cases = {
        {"request without a row", "friend_request", "{\"exception\":0}",
         [this] { return cloud()->friendRequest(row<SearchRow>(0, 9001)); }},
        {"request with an unusable row", "friend_request", "{\"exception\":0,\"friend_0\":{\"friend_id\":\"x\"}}",
         [this] { return cloud()->friendRequest(row<SearchRow>(0, 9001)); }},
        {"withdrawal without ids", "friend_request_delete", "{\"exception\":0,\"delete_friend_ids_0\":\"12\"}",
         [this] { return cloud()->friendRequestDelete(row<FriendRow>(12, 501)); }},
        {"deletion without ids", "friend_delete", "{\"exception\":0,\"delete_friend_ids_1\":13}",
         [this] {
             const bool asked = cloud()->friendDelete(row<FriendRow>(13, 502));
             scene.answerQuestion(true);
             return asked;
         }},
        {"approval without a row", "friend_approval_ok", "{\"exception\":0,\"friend_0\":[]}",
         [this] { return cloud()->friendApprovalOk(row<FriendRow>(20, 610)); }},
        {"decline without ids", "friend_approval_ng", "{\"exception\":0,\"read_info_ids_0\":41}",
         [this] { return cloud()->friendApprovalNg(row<FriendRow>(20, 610)); }},
    };
    // Set up once for the whole loop: nothing may change, so a row lost in one case would also
    // fail the later ones.
    setUpFriends({{12, 501, kSent}, {13, 502, kFriend}, {20, 610, kReceived}});
    for (const BadAnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        answerPage(c.page, c.body);
        log.clear();
        ASSERT_TRUE(c.send());
        deliverOne();
        EXPECT_EQ(lastPage(), c.page);
        // The request itself still counts as a success, but neither a message nor a finished
        // callback may follow.
        CallLog expected = {"startRequestIndicator", "requestSuccess"};
        if (std::string(c.page) == "friend_delete") expected.insert(expected.begin(), std::string("confirm:") + Language::lan(42));
        EXPECT_EQ(log, expected);
        EXPECT_EQ(player()->getAllFriends()->count(), 3u);
        EXPECT_EQ(player()->getFriendDeleteTodayCount(), 0);
    }
}

TEST_F(FriendCloudTest, AFailedCommandLeavesEverythingToTheServerClient) {
    setUpFriends({{13, 502, kFriend}});
    answerPage("friend_delete", "{\"exception\":1,\"exception_message\":\"bad\"}");
    ASSERT_TRUE(cloud()->friendDelete(row<FriendRow>(13, 502)));
    scene.answerQuestion(true);
    deliverOne();
    // The error text comes from the answer. No finished callback and no message 10 follow, and the
    // friend and the day's count stay as they were.
    EXPECT_EQ(log, (CallLog{std::string("confirm:") + Language::lan(42), "startRequestIndicator", "requestFailed:bad"}));
    EXPECT_EQ(countOf(kFriend), 1);
    EXPECT_EQ(player()->getFriendDeleteTodayCount(), 0);
}

TEST_F(FriendCloudTest, OfflineTheChecksStillPassAndNothingIsSent) {
    setUpFriends({});
    setOnline(false);
    // True although nothing goes out: the limits were passed, and the connection is looked at
    // afterwards.
    EXPECT_TRUE(cloud()->friendRequest(row<SearchRow>(0, 9001)));
    EXPECT_TRUE(cloud()->friendApprovalNg(row<FriendRow>(20, 610)));
    test_support::stepFrame();
    // Switched back on before the checks, so that a failing one cannot leave the connection off.
    setOnline(true);
    EXPECT_TRUE(httpsServer->requests().empty());
    // One offline text per command and no indicator, so no request was even begun.
    EXPECT_EQ(log, (CallLog{offlineText(), offlineText()}));
}

TEST_F(FriendCloudTest, VisitBringsTheRelationUpToDate) {
    // Member 501 has two rows, the sent request listed before the friend row. The visit must
    // report the friend, whatever the order of the rows.
    setUpFriends({{12, 501, kSent}, {13, 502, kFriend}, {20, 610, kReceived}, {21, 501, kFriend}});
    struct VisitCase {
        const char* name;
        int memberId;
        // The status the visited row brings along. A relation held by the player replaces it, so
        // 502 arrives with 1 and is reported as a friend.
        int carried;
        int status;
    };
    const VisitCase cases[] = {
        {"a friend before a sent request", 501, 0, kFriend},
        {"a friend", 502, 1, kFriend},
        {"a received request", 610, 0, kReceived},
        {"no relation keeps the row's status", 700, 2, 2},
    };
    for (const VisitCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_TRUE(cloud()->visit(row<SearchRow>(0, c.memberId, c.carried)));
        EXPECT_EQ(log, (CallLog{"visit:" + std::to_string(c.memberId) + ":" + std::to_string(c.status)}));
    }
    EXPECT_TRUE(httpsServer->requests().empty()) << "the scene sends the visit";
}

TEST_F(FriendCloudTest, AnswersGoToTheSceneSetWhenTheyArrive) {
    setUpFriends({{12, 501, kSent}});
    answerPage("friend_request_delete", "{\"exception\":0,\"delete_friend_ids_0\":12}");
    ASSERT_TRUE(cloud()->friendRequestDelete(row<FriendRow>(12, 501)));
    // The receiver is removed between sending and answer, so the callback must be looked up on
    // arrival and not remembered from the call.
    cloud()->clearDelegate(&scene);
    EXPECT_EQ(cloud()->getDelegate(), nullptr);
    deliverOne();
    // The message and the request result still arrive; only finishedFriendRequestDelete is gone,
    // and the row is removed all the same.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", message(9), "requestSuccess"}));
    EXPECT_EQ(countOf(kSent), 0);
}

// One account sends a request; the other, signed in next, approves it.
TEST_F(FriendCloudTest, ARequestFromOneAccountIsApprovedByTheOther) {
    setUpFriends({});
    answerPage("friend_request", friendAnswer(700, 88, kSent));
    ASSERT_TRUE(cloud()->friendRequest(row<SearchRow>(0, 88)));
    deliverOne();
    EXPECT_EQ(httpsServer->requests().back().field("member_id"), "77");
    EXPECT_EQ(httpsServer->requests().back().field("friend_request_member_id"), "88");
    EXPECT_TRUE(player()->checkExistMemberInFriend(88, kSent));

    // Releasing the core drops the first player with its rows. The new core starts without a scene
    // or a player, so both are set before the friends.
    GameCore::releaseGameCore();
    GameCore::sharedGameCore()->setDelegate(&scene);
    signedInPlayer(88, "c88", "Sora");
    // The same row id 700 seen from the other side: the member is now 77 and the status is
    // received.
    setUpFriends({{700, 77, kReceived}});
    answerPage("friend_approval_ok", friendAnswer(700, 77, kFriend));
    log.clear();
    engine::Array* received = player()->getFriends(kReceived);
    // Has to hold before the first element is taken below.
    ASSERT_EQ(received->count(), 1u);
    ASSERT_TRUE(cloud()->friendApprovalOk(static_cast<FriendRow*>(received->objectAtIndex(0))));
    deliverOne();
    EXPECT_EQ(httpsServer->requests().back().field("member_id"), "88");
    EXPECT_EQ(httpsServer->requests().back().field("friend_member_id"), "77");
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", message(7), "finishedFriendApprovalOk:700", "requestSuccess"}));
    // The answered row replaces the received one under the same id, so the request does not stay
    // beside the new friend.
    EXPECT_EQ(countOf(kFriend), 1);
    EXPECT_EQ(countOf(kReceived), 0);
}

}  // namespace
}  // namespace friendstest
