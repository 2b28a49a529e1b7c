// What each account command does around its request: the indicator, the
// failure message, its handlers, and what happens without network.
#include "AccountFixture.h"

namespace accounttest {
namespace {

// Takes the account commands through a success, a refusal by the server, a missing network before
// sending and, for some, a connection lost after it. The log collects the target's handler calls,
// marked "t.", and the indicator and message calls in one sequence, so an expected list fixes both
// what ran and in which order. flagCases() gives the lists by page, and command() finds the sender
// for that page. Entries add up, so the log is cleared before each run.
struct FlagCase {
    const char* page;
    CallLog onSuccess;   // answer {"exception":0,"value":"v"}
    CallLog onError;     // answer {"exception":1,"exception_message":"bad"}
    CallLog onOffline;   // found offline before sending
};

class CommandFlagsTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // A skip or fatal failure in the base only returns from the base, so it must be checked
        // again here.
        if (IsSkipped() || HasFatalFailure()) return;
        // updatePushToken sends only for an account.
        signedInPlayer(9, "code9");
    }

    // The reference points into the commands member and is valid as long as the test object. An
    // unknown page fails the test but still returns the first command, so that there is something
    // to refer to.
    const Command& command(const std::string& page) {
        for (const Command& c : commands) {
            if (page == c.page) return c;
        }
        ADD_FAILURE() << "no command " << page;
        return commands.front();
    }

    std::vector<Command> commands = allCommands();
};

// The target's handler runs before the indicator is told of the success.
const CallLog kIndicatorSuccess = {"startRequestIndicator", "t.success:v", "requestSuccess"};
// Without an error handler of its own, a command's failure goes to the indicator with the server's
// message.
const CallLog kIndicatorFailure = {"startRequestIndicator", "requestFailed:bad"};

// Commands that pass an error handler log t.error in place of requestFailed. check_online and
// sign_in run without the indicator. update_push_token passes no target, so no handler is logged,
// and offline it is silent.
std::vector<FlagCase> flagCases() {
    const CallLog offlineMessage = {"offline:" + std::string(Language::lan(43))};
    return {
        {"check_online", {"t.success:v"}, {"t.error"}, offlineMessage},
        {"sign_up", kIndicatorSuccess, kIndicatorFailure, offlineMessage},
        {"sign_in", {"t.success:v"}, {"t.error"}, offlineMessage},
        {"sign_restore", kIndicatorSuccess, kIndicatorFailure, offlineMessage},
        {"reload", kIndicatorSuccess, {"startRequestIndicator", "t.error"}, {"t.offline:none"}},
        {"push_reload", kIndicatorSuccess, kIndicatorFailure, offlineMessage},
        {"finish_tutorial", kIndicatorSuccess, {"startRequestIndicator", "t.error"}, {"t.offline:none"}},
        {"rename", kIndicatorSuccess, kIndicatorFailure, offlineMessage},
        {"update_push_token", {"startRequestIndicator", "requestSuccess"}, kIndicatorFailure, {}},
        {"togle_token_enable", kIndicatorSuccess, kIndicatorFailure, offlineMessage},
    };
}

TEST_F(CommandFlagsTest, IndicatorFailureMessageAndHandlersPerCommand) {
    RecordingTarget* target = makeTarget("t");
    std::size_t sent = 0;
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(c.page);
        struct Outcome {
            const char* body;
            const CallLog& expected;
        };
        const Outcome outcomes[] = {{"{\"exception\":0,\"value\":\"v\"}", c.onSuccess},
                                    {"{\"exception\":1,\"exception_message\":\"bad\"}", c.onError}};
        for (const Outcome& outcome : outcomes) {
            log.clear();
            answer(c.page, outcome.body);
            ASSERT_TRUE(command(c.page).send(server, target));
            ++sent;
            deliver();
            EXPECT_EQ(log, outcome.expected) << outcome.body;
        }
        EXPECT_EQ(httpsServer->requests().back().field("page"), c.page);
    }
    // Two answers for each of ten commands make 20 requests; one more or less means a command was
    // sent twice or lost.
    EXPECT_EQ(httpsServer->requests().size(), sent);
}

TEST_F(CommandFlagsTest, OfflineBeforeSendingBuildsNothing) {
    RecordingTarget* target = makeTarget("t");
    setOnline(false);
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(c.page);
        log.clear();
        EXPECT_FALSE(command(c.page).send(server, target));
        EXPECT_EQ(log, c.onOffline);
    }
    // reload and finishTutorial without an offline handler of their own show the message.
    log.clear();
    EXPECT_FALSE(server->reload(target, jsonhandler_sel(RecordingTarget::onSuccess), nullptr, nullptr));
    EXPECT_FALSE(server->finishTutorial(target, jsonhandler_sel(RecordingTarget::onSuccess), nullptr, nullptr));
    EXPECT_EQ(log, (CallLog{"offline:" + text(43), "offline:" + text(43)}));
    // The frame gives a request queued by mistake the chance to leave before the check.
    test_support::stepFrame();
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(CommandFlagsTest, QuickTransportFailureGoesToTheCallersOfflineHandler) {
    struct FailureCase {
        const char* page;
        CallLog expected;
    };
    // Here the request was already sent, so the indicator's start comes first where the command
    // uses it. sign_in does pass an error handler, yet a transport failure shows the offline
    // message and not t.error.
    const FailureCase cases[] = {
        {"reload", {"startRequestIndicator", "t.offline:key=0"}},
        {"finish_tutorial", {"startRequestIndicator", "t.offline:key=0"}},
        {"push_reload", {"startRequestIndicator", "offline:" + text(43)}},
        {"sign_in", {"offline:" + text(43)}},
    };
    setUpClock(1700000000, 100);
    RecordingTarget* target = makeTarget("t");
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.page);
        log.clear();
        httpsServer->answerPage(kRoute, c.page, test_support::ServerAnswer::connectionReset());
        ASSERT_TRUE(command(c.page).send(server, target));
        deliver();
        EXPECT_EQ(log, c.expected);
    }
}

}  // namespace
}  // namespace accounttest
