// Reading the answer: unreadable bodies, result codes, business errors and
// the verdicts, and what happens to the queue after each.
#include <gtest/gtest.h>

#include <string>

#include "ServerFixture.h"

namespace {

// Plays server answers to queued commands and compares the complete, ordered log of handler and
// verdict calls. The table test sends one request for each body, and the kind of record decides
// whether the indicator, the failure message and a target take part; the later tests queue two or
// three requests to see which of them survive a verdict. Answers are registered before their
// commands are sent, and deliver() then brings an answer to the code that reads it. Targets and
// verdicts write to the same log, so their order is checked too.
enum Record { Indicator, Silent, NoErrorMessage, NoTarget };

// One answer and the record that asked for it. The whole log is compared, so an extra or missing
// call fails the row just as a wrong text does.
struct AnswerCase {
    const char* name;
    std::string body;
    Record record;
    CallLog log;  // after "startRequestIndicator" for records with the indicator
};

// The NUL is added as a counted string of one character. Written inside a plain literal it would
// end the text there, and the part after it would be lost on conversion to std::string.
std::string withNul(const std::string& before, const std::string& after) {
    return before + std::string(1, '\0') + after;
}

// The local statics are built at the first call, so the language texts are looked up while a test
// runs and not at program start. The number rows show how codes are read: -1 is a success like 0,
// and 7.9 is cut to 7. 4294967296 is 2 to the power of 32, which would turn into 0, a success, if
// only its low 32 bits were kept; it has to count as an error.
const std::vector<AnswerCase>& answerCases() {
    static const std::string reboot = "reboot:" + std::string(Language::lan(44));
    // The text used when a business error brings no message of its own.
    static const std::string failed = "requestFailed:" + std::string(Language::lan(38));
    static const std::vector<AnswerCase> cases = {
        // Unreadable answers: the queue is cleared and the game reboots.
        {"empty body", "", Indicator, {reboot}},
        {"array", "[]", Indicator, {reboot}},
        {"number", "0", Indicator, {reboot}},
        {"not JSON", "<html>busy</html>", Indicator, {reboot}},
        {"cut off", R"({"exception":0,"name":"mi)", Indicator, {reboot}},
        {"number beyond double", R"({"exception":0,"gold":1e400})", Indicator, {reboot}},
        {"code as a text", R"({"exception":"0"})", Indicator, {reboot}},
        {"code null", R"({"exception":null})", Indicator, {reboot}},
        {"code missing", R"({"value":"x"})", Indicator, {reboot}},
        {"message not a text", R"({"exception":0,"exception_message":5})", Indicator, {reboot}},
        {"silent record, unreadable", "[]", Silent, {reboot}},
        // Success.
        {"code 0", R"({"exception":0})", Indicator, {"t.success", "requestSuccess"}},
        {"code 0 with values", R"({"exception":0,"value":"v"})", Indicator, {"t.success:v", "requestSuccess"}},
        {"code -1 counts as 0", R"({"exception":-1,"value":"v"})", Indicator, {"t.success:v", "requestSuccess"}},
        {"text after a NUL is not read", withNul(R"({"exception":0,"value":"n"})", "{garbage"), Indicator,
         {"t.success:n", "requestSuccess"}},
        {"text after the value is ignored", R"({"exception":0,"value":"w"} trailing)", Indicator,
         {"t.success:w", "requestSuccess"}},
        {"silent record", R"({"exception":0,"value":"s"})", Silent, {"t.success:s"}},
        {"no target", R"({"exception":0})", NoTarget, {"requestSuccess"}},
        // Business errors: the error handler first, then the failure message.
        {"code 1 without message", R"({"exception":1})", Indicator, {"t.error", failed}},
        {"code 1 with message", R"({"exception":1,"exception_message":"Not enough coins"})", Indicator,
         {"t.error", "requestFailed:Not enough coins"}},
        {"message shown as data", R"({"exception":5,"exception_message":"%s%n%d"})", Indicator,
         {"t.error", "requestFailed:%s%n%d"}},
        {"code 7.9 counts as 7", R"({"exception":7.9})", Indicator, {"t.error", failed}},
        {"codes 5, 6, 8, 10", R"({"exception":10})", Indicator, {"t.error", failed}},
        {"code beyond 32 bits", R"({"exception":4294967296})", Indicator, {"t.error", failed}},
        {"silent record: only the error handler", R"({"exception":1,"exception_message":"m"})", Silent,
         {"t.error"}},
        {"failure message off: only the error handler", R"({"exception":1,"exception_message":"m"})",
         NoErrorMessage, {"t.error"}},
        {"no target: only the message", R"({"exception":6})", NoTarget, {failed}},
        // Verdicts.
        {"maintenance", R"({"exception":2})", Indicator, {"maintenance:" + std::string(Language::lan(45))}},
        {"maintenance with message", R"({"exception":2,"exception_message":"Back at 15:00"})", Indicator,
         {"maintenance:Back at 15:00"}},
        {"update", R"({"exception":3})", Indicator, {"update:" + std::string(Language::lan(46))}},
        {"update with message", R"({"exception":3,"exception_message":"Get 2.0"})", Indicator,
         {"update:Get 2.0"}},
        {"moved account", R"({"exception":4})", Indicator, {"extend:" + std::string(Language::lan(47))}},
        {"moved account with message", R"({"exception":4,"exception_message":"Moved"})", Indicator,
         {"extend:Moved"}},
        {"end of service", R"({"exception":9})", Indicator, {"end:"}},
        {"end of service with message", R"({"exception":9,"exception_message":"Thank you"})", Indicator,
         {"end:Thank you"}},
        {"verdicts also for silent records", R"({"exception":2})", Silent,
         {"maintenance:" + std::string(Language::lan(45))}},
    };
    return cases;
}

TEST_F(ServerTest, EachAnswerGivesItsHandlersAndVerdicts) {
    RecordingTarget* target = makeTarget("t");
    for (const AnswerCase& c : answerCases()) {
        SCOPED_TRACE(c.name);
        // The fixture is set up once for the test and not for each row, so the entries and answers
        // of the row before have to be removed here.
        log.clear();
        httpsServer->clear();
        httpsServer->answerPage(kRoute, "cmd", test_support::ServerAnswer::json(c.body));
        // The two switches are set on the request itself, while NoTarget is made by passing a null
        // target.
        sendCommand("cmd", c.record == NoTarget ? nullptr : target, [&](CustomHttpRequest* request) {
            if (c.record == Silent) request->setOnIndicator(false);
            if (c.record == NoErrorMessage) request->setNeedErrorMessage(false);
        });
        // The output is caught and dropped, because unreadable bodies make the parser's reason
        // appear in the middle of the test report.
        testing::internal::CaptureStdout();
        deliver();
        testing::internal::GetCapturedStdout();
        CallLog expected = c.log;
        // The indicator starts when the command is sent, before any answer is read, so its entry
        // belongs in front. A silent record has none.
        if (c.record != Silent) expected.insert(expected.begin(), "startRequestIndicator");
        EXPECT_EQ(log, expected);
    }
}

TEST_F(ServerTest, AParseErrorPrintsAGenericReasonButNoneOfTheBody) {
    // The body breaks off after the comma, so parsing fails only after the key and its value have
    // been read. The printed reason may give the position but must not quote either of them.
    answer("cmd", R"({"exception":0,"s_code":"SECRET-7f3a",)");
    sendCommand("cmd", makeTarget("t"));
    testing::internal::CaptureStdout();
    deliver();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("invalid JSON (syntax error) near byte"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("SECRET"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("s_code"), std::string::npos) << printed;
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "reboot:" + text(44)}));
}

struct ClearingCase {
    const char* name;
    std::string firstBody;
    // Whether the verdict empties the queue; this decides if the second and third requests still
    // reach their targets.
    bool clears;
    std::string verdict;
};

// The first answer comes while the second request is already in flight and
// a third waits. A verdict that clears the queue leaves the second's answer
// only the indicator to stop, and the third is never sent.
TEST_F(ServerTest, AfterAClearingVerdictOtherAnswersOnlyStopTheIndicator) {
    const ClearingCase cases[] = {
        {"maintenance", R"({"exception":2})", true, "maintenance:" + text(45)},
        {"moved account", R"({"exception":4})", true, "extend:" + text(47)},
        {"end of service", R"({"exception":9})", true, "end:"},
        {"unreadable", "[]", true, "reboot:" + text(44)},
        {"update leaves the queue", R"({"exception":3})", false, "update:" + text(46)},
    };
    for (const ClearingCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        httpsServer->clear();
        answer("first", c.firstBody);
        answer("second", R"({"exception":0,"value":"2"})");
        answer("third", R"({"exception":0,"value":"3"})");
        sendCommand("first", makeTarget("first"));
        sendCommand("second", makeTarget("second"));
        sendCommand("third", makeTarget("third"));
        deliver();  // the first's answer; the second leaves before it is read
        deliver();  // the second's answer
        // Each sendCommand starts the indicator at once, so there are three entries even when the
        // third request never leaves.
        CallLog expected = {"startRequestIndicator", "startRequestIndicator", "startRequestIndicator", c.verdict};
        if (c.clears) {
            // The second's answer still arrives, but its target is not called and no
            // requestSuccess follows.
            expected.push_back("stopIndicator");
            // Half a second is given for a completion that must not come. Together with the two
            // requests counted at the server, this shows that the third was dropped and not just
            // late.
            EXPECT_EQ(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::milliseconds(500)), 0u);
            EXPECT_EQ(httpsServer->requests().size(), 2u);
        } else {
            expected.insert(expected.end(), {"second.success:2", "requestSuccess"});
            // Only this branch has a third answer to wait for.
            deliver();
            expected.insert(expected.end(), {"third.success:3", "requestSuccess"});
            EXPECT_EQ(httpsServer->requests().size(), 3u);
        }
        EXPECT_EQ(log, expected);
    }
}

TEST_F(ServerTest, TheRebootHandlerClearsTheQueueForEveryRequest) {
    answer("a", R"({"exception":0})");
    answer("b", R"({"exception":0})");
    sendCommand("a", makeTarget("a"));
    sendCommand("b", makeTarget("b"));
    // Called directly, before any answer is read. The answer to "a" then finds the queue cleared
    // and only stops the indicator, and "b" never reaches the server.
    server->_observeReboot();
    deliver();
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "startRequestIndicator", "reboot:" + text(44), "stopIndicator"}));
    EXPECT_EQ(httpsServer->requests().size(), 1u);

    // The queue works again afterwards.
    log.clear();
    // The answer registered for "a" is still in place. The new target name keeps this call apart
    // from a late one to the first target, and the single success shows that nothing of the old
    // queue is left.
    sendCommand("a", makeTarget("again"));
    deliver();
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "again.success", "requestSuccess"}));
}

}  // namespace
