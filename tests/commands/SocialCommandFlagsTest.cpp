// What each social, mailbox, reward and receipt command does around its
// request: the indicator, the failure message, its handlers, and what
// happens without network or when the transfer fails.
#include "SocialCommands.h"

namespace commandtest {
namespace {

// Commands with the caller's success handler and the defaults for the rest.
const char* const kPlainCommands[] = {
    "tweet",          "friendCodeSearch",   "friendRandomSearch", "friendRequest",     "friendRequestDelete",
    "friendDelete",   "friendApprovalOk",   "friendApprovalNg",   "infoAlreadyReadAll", "reward",
    "receiveLoginBonus", "receivePresent", "helpGold",
};
// Commands with the caller's success, error and offline handlers.
const char* const kCallerHandledCommands[] = {"visitFriend", "checkReceipt", "checkReceiptForAndroid"};

std::vector<FlagCase> flagCases() {
    std::vector<FlagCase> cases;
    for (const char* name : kPlainCommands) {
        cases.push_back({name, kIndicatorSuccess, kIndicatorFailure, {"offline:" + std::string(Language::lan(43))}});
    }
    for (const char* name : kCallerHandledCommands) {
        cases.push_back({name, kIndicatorSuccess, kIndicatorCallerFailure, {"t.offline:none"}});
    }
    // Silent, and nothing of the caller runs on an answer.
    cases.push_back({"infoAlreadyRead", {}, {}, {"t.offline:none"}});
    return cases;
}

TEST_F(SocialCommandTest, IndicatorFailureMessageAndHandlers) {
    expectFlags(commands, flagCases());
}

TEST_F(SocialCommandTest, OfflineBeforeSendingBuildsNothing) {
    expectOffline(commands, flagCases());
}

TEST_F(SocialCommandTest, CallerHandledCommandsWithoutAnOfflineHandlerShowTheMessage) {
    RecordingTarget* target = makeTarget("t");
    setOnline(false);
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    EXPECT_FALSE(server->visitFriend(rows.friendRow, target, success, nullptr, nullptr));
    EXPECT_FALSE(server->checkReceipt("r", target, success, nullptr, nullptr));
    EXPECT_FALSE(server->checkReceiptForAndroid("d", "s", target, success, nullptr, nullptr));
    EXPECT_FALSE(server->infoAlreadyRead(57, target, nullptr, nullptr));
    EXPECT_EQ(log, CallLog(4, offlineMessage()));
}

TEST_F(SocialCommandTest, TransportFailures) {
    const CallLog defaultQuick = {"startRequestIndicator", offlineMessage()};
    const CallLog defaultSlow = {"startRequestIndicator", rebootMessage()};
    std::vector<TransportCase> cases;
    for (const char* name : kPlainCommands) cases.push_back({name, defaultQuick, defaultSlow});
    for (const char* name : kCallerHandledCommands) {
        cases.push_back({name, {"startRequestIndicator", "t.offline:key=0"}, defaultSlow});
    }
    // The notice is found again by the request's key.
    cases.push_back({"infoAlreadyRead", {"t.offline:key=57"}, {"t.timeout:key=57"}});
    expectTransportFailures(commands, cases);
}

TEST_F(SocialCommandTest, NoticeReadKeepsTheQueueOnATimeout) {
    // Its own time-out handler replaces the reboot: what waits behind it still goes.
    setUpClock(1700000000, 100);
    RecordingTarget* target = makeTarget("t");
    httpsServer->answerPage(kRoute, "info_already_read", test_support::ServerAnswer::connectionReset());
    ASSERT_TRUE(command(commands, "infoAlreadyRead").send(server, target));
    ASSERT_TRUE(command(commands, "helpGold").send(server, target));
    setUptime(110);
    waitForLog(4);
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "t.timeout:key=57", "t.success", "requestSuccess"}));
}

}  // namespace
}  // namespace commandtest
