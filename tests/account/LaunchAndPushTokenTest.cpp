// The sign-in flag that the sign-up, sign-in and restore commands raise, and
// the push token delivered before, during and after a sign-in.
#include "AccountFixture.h"

namespace accounttest {
namespace {

// Covers two states that last for the whole process: the flag that a launch command was sent, and
// the one push token held. The flag decides what a delivered token does. Before a sign-in it is
// only held and travels in the next sign-in's body; afterwards it also goes out at once by
// update_push_token, if there are an account and a network. A held token is not replaced by a
// later one. Each test therefore needs both states unused, which the base fixture ensures by
// running it alone in a new process.
class LaunchFlagTest : public AccountTest, public ::testing::WithParamInterface<const char*> {};

// Nothing here lowers the flag again, so the steps that must leave it down come first and the one
// that raises it comes last.
TEST_P(LaunchFlagTest, RaisedOnceTheNetworkCheckPassedAndKept) {
    RecordingTarget* target = makeTarget("t");
    const std::vector<Command> commands = allCommands();
    const Command* launching = nullptr;
    for (const Command& c : commands) {
        if (GetParam() == std::string(c.page)) launching = &c;
    }
    ASSERT_NE(launching, nullptr);
    EXPECT_FALSE(server->getRequestedLaunching());

    // The other commands never raise it.
    answerAll();
    std::size_t others = 0;
    for (const Command& c : commands) {
        // All three launch commands are left out, not just the one under test, since the other two
        // would raise the flag as well.
        if (&c == launching || std::string(c.page) == "sign_up" || std::string(c.page) == "sign_in" ||
            std::string(c.page) == "sign_restore") {
            continue;
        }
        // Counts queued commands only. Of the seven others, update_push_token is refused without
        // an account, so six requests are expected.
        if (c.send(server, target)) ++others;
        EXPECT_FALSE(server->getRequestedLaunching()) << c.page;
    }
    waitForRequests(others);

    // Found offline: not raised.
    setOnline(false);
    log.clear();
    EXPECT_FALSE(launching->send(server, target));
    EXPECT_EQ(log, (CallLog{"offline:" + text(43)}));
    EXPECT_FALSE(server->getRequestedLaunching());

    // Raised as soon as it is sent, and kept although it fails.
    setOnline(true);
    answer(GetParam(), "{\"exception\":1,\"exception_message\":\"no\"}");
    EXPECT_TRUE(launching->send(server, target));
    // No frame has been stepped since the send, so the flag cannot depend on the answer.
    EXPECT_TRUE(server->getRequestedLaunching());
    waitForRequests(others + 1);
    // sign_up and sign_restore log the indicator's start first and sign_in does not. Waiting for a
    // different last entry finds the failure in all three.
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return !log.empty() && log.back() != "startRequestIndicator"; }));
    EXPECT_TRUE(server->getRequestedLaunching());
}

INSTANTIATE_TEST_SUITE_P(Commands, LaunchFlagTest, ::testing::Values("sign_up", "sign_in", "sign_restore"));

class PushTokenTest : public AccountTest {
protected:
    bool signIn(RecordingTarget* target) {
        return server->signIn(target, jsonhandler_sel(RecordingTarget::onSuccess),
                              errorhandler_sel(RecordingTarget::onError));
    }
    // Null while no token is held, so check that before reading its text.
    static engine::String* heldToken() { return DeviceCore::sharedDeviceCore()->getPushToken(); }
};

TEST_F(PushTokenTest, TokenBeforeTheFirstSignInTravelsWithIt) {
    EXPECT_EQ(heldToken(), nullptr);
    signedInPlayer(31, "c31");
    DeviceCore::sharedDeviceCore()->setPushToken("first-token");
    ASSERT_NE(heldToken(), nullptr);
    EXPECT_EQ(heldToken()->getString(), "first-token");
    test_support::stepFrame();
    EXPECT_TRUE(httpsServer->requests().empty()) << "nothing is sent before a sign-in";

    answerAll();
    RecordingTarget* target = makeTarget("t");
    ASSERT_TRUE(signIn(target));
    waitForLog(1);
    EXPECT_EQ(receivedPages(), (std::vector<std::string>{"sign_in"}));
    EXPECT_EQ(httpsServer->requests().at(0).field("push_token"), "first-token");

    // A second token is neither kept nor sent.
    DeviceCore::sharedDeviceCore()->setPushToken("second-token");
    EXPECT_EQ(heldToken()->getString(), "first-token");
    ASSERT_TRUE(signIn(target));
    // The log was not cleared, so the second sign-in's handler makes the second entry.
    waitForLog(2);
    EXPECT_EQ(receivedPages(), (std::vector<std::string>{"sign_in", "sign_in"}));
    EXPECT_EQ(httpsServer->requests().at(1).field("push_token"), "first-token");
}

TEST_F(PushTokenTest, TokenAfterASignInIsSentAtOnce) {
    signedInPlayer(31, "c31");
    answer("sign_in", "{\"exception\":5}");
    answer("update_push_token", "{\"exception\":0}");
    RecordingTarget* target = makeTarget("t");
    ASSERT_TRUE(signIn(target));
    waitForLog(1);
    EXPECT_EQ(log, (CallLog{"t.error"}));
    EXPECT_EQ(httpsServer->requests().at(0).field("push_token"), "");

    // The sign-in failed, but it was sent: the token goes at once, with the indicator.
    log.clear();
    DeviceCore::sharedDeviceCore()->setPushToken("late token");
    // Checked before any frame: the indicator starts inside setPushToken itself.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator"}));
    waitForLog(2);
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "requestSuccess"}));
    ASSERT_EQ(receivedPages(), (std::vector<std::string>{"sign_in", "update_push_token"}));
    EXPECT_EQ(httpsServer->requests().at(1).body,
              "page=update_push_token&platform_type=2&app_version=1.0.0&os_version=14.000000&member_id=31"
              "&code=c31&push_token=late+token");

    // A second token later in the process is ignored.
    DeviceCore::sharedDeviceCore()->setPushToken("another");
    // One frame lets a request sent by mistake show up in the count below.
    test_support::stepFrame();
    EXPECT_EQ(httpsServer->requests().size(), 2u);
    EXPECT_EQ(heldToken()->getString(), "late token");
}

TEST_F(PushTokenTest, TokenDuringASignInFollowsItInTheQueue) {
    signedInPlayer(31, "c31");
    // The delay keeps the sign-in unanswered while the token is delivered.
    httpsServer->answerPage(kRoute, "sign_in", test_support::ServerAnswer::json("{\"exception\":0}").delayed(300));
    answer("update_push_token", "{\"exception\":0}");
    RecordingTarget* target = makeTarget("t");
    ASSERT_TRUE(signIn(target));
    waitForRequests(1);
    EXPECT_TRUE(log.empty()) << "the sign-in is still in flight";

    DeviceCore::sharedDeviceCore()->setPushToken("mid-flight");
    waitForRequests(2);
    // Three entries are due: the indicator's start for the token, the sign-in's success, and the
    // end of the token's request.
    waitForLog(3);
    const auto requests = httpsServer->requests();
    EXPECT_EQ(receivedPages(), (std::vector<std::string>{"sign_in", "update_push_token"}));
    EXPECT_EQ(requests.at(0).field("push_token"), "");
    EXPECT_EQ(requests.at(1).field("push_token"), "mid-flight");
    // The token's request reached the server only after the sign-in was answered, so the queue did
    // not run them side by side.
    EXPECT_GE(requests.at(1).arrivalTime, requests.at(0).answeredTime);
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "t.success", "requestSuccess"}));
}

TEST_F(PushTokenTest, TokenAfterASignInWithoutAccountOrNetworkWaitsForTheNextSignIn) {
    answerAll();
    RecordingTarget* target = makeTarget("t");
    // This sign-in raises the flag, so from here on a delivered token would be sent at once if
    // nothing else were missing.
    ASSERT_TRUE(signIn(target));  // before sign-up: no id, no code
    waitForLog(1);

    struct HeldCase {
        const char* name;
        int id;
        const char* code;
        bool online;
    };
    const HeldCase cases[] = {{"no account id", 0, "c31", true},
                              {"no account code", 31, "", true},
                              {"offline", 31, "c31", false}};
    // Each case lacks one condition. The offline one must be last: its account and missing network
    // stay in force for the steps after the loop.
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        signedInPlayer(c.id, c.code);
        setOnline(c.online);
        EXPECT_FALSE(server->updatePushToken(engine::String::create("direct")));
    }
    // Offline: the token is kept but neither sent nor announced.
    log.clear();
    DeviceCore::sharedDeviceCore()->setPushToken("");
    // This also shows that the tokens passed straight to updatePushToken were not held. The place
    // is still free, so "kept" can take it.
    EXPECT_EQ(heldToken(), nullptr) << "an empty token is no token";
    DeviceCore::sharedDeviceCore()->setPushToken("kept");
    EXPECT_TRUE(log.empty());
    test_support::stepFrame();
    // Only the first sign-in is there: neither the three direct calls nor the held token reached
    // the server.
    EXPECT_EQ(receivedPages(), (std::vector<std::string>{"sign_in"}));

    setOnline(true);
    ASSERT_TRUE(signIn(target));
    waitForRequests(2);
    EXPECT_EQ(receivedPages(), (std::vector<std::string>{"sign_in", "sign_in"}));
    EXPECT_EQ(httpsServer->requests().at(1).field("push_token"), "kept");
}

}  // namespace
}  // namespace accounttest
