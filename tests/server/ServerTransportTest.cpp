// Transport failures: a quick one counts as no network, a slow one as a lost
// connection, judged on the game clock; without a clock the network state
// decides.
#include <gtest/gtest.h>

#include <string>

#include "ServerFixture.h"
#include "engine/network/HttpResponse.h"

namespace {

using test_support::ServerAnswer;

struct ElapsedCase {
    int64_t seconds;
    bool offline;
};

const ElapsedCase kElapsedCases[] = {{0, true}, {3, true}, {5, true}, {6, false}, {60, false}};

// The failure of the first request is delivered `seconds` of game clock after
// it left; a second request waits behind it.
class TransportTest : public ServerTest {
protected:
    void failFirstAfter(int64_t seconds, const ServerAnswer& failure,
                        const std::function<void(CustomHttpRequest*)>& adjust = nullptr) {
        log.clear();
        httpsServer->clear();
        setUpClock(1500000000, 1000);
        httpsServer->answerPage(kRoute, "first", failure);
        answer("second", R"({"exception":0,"value":"2"})");
        sendCommand("first", makeTarget("first"), adjust);
        sendCommand("second", makeTarget("second"));
        ASSERT_EQ(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::seconds(20)), 1u);
        setUptime(1000 + seconds);
        test_support::stepFrame();  // the failure
        deliver();   // the second's answer (or, after a clear, its stale answer)
    }
};

TEST_F(TransportTest, DefaultHandlersShowNoNetworkOrRebootByTheFiveSecondRule) {
    const ServerAnswer failures[] = {ServerAnswer::json(R"({"exception":0})", 500), ServerAnswer::connectionReset()};
    for (const ServerAnswer& failure : failures) {
        SCOPED_TRACE(failure.reset ? "connection reset" : "status 500 with a success body");
        for (const ElapsedCase& c : kElapsedCases) {
            SCOPED_TRACE(c.seconds);
            failFirstAfter(c.seconds, failure);
            CallLog expected = {"startRequestIndicator", "startRequestIndicator"};
            if (c.offline) {
                // The rest of the queue goes on.
                expected.insert(expected.end(), {"offline:" + text(43), "second.success:2", "requestSuccess"});
            } else {
                expected.insert(expected.end(), {"reboot:" + text(44), "stopIndicator"});
            }
            EXPECT_EQ(log, expected);
        }
    }
}

TEST_F(TransportTest, TheCallersOwnHandlersGetTheRecordWithItsKey) {
    for (const ElapsedCase& c : kElapsedCases) {
        SCOPED_TRACE(c.seconds);
        RecordingTarget* own = makeTarget("own");
        failFirstAfter(c.seconds, ServerAnswer::json("{}", 503), [own](CustomHttpRequest* request) {
            request->setKey(31);
            request->setOfflineTarget(own);
            request->setOfflineSelector(requesthandler_sel(RecordingTarget::onOffline));
            request->setTimeoutTarget(own);
            request->setTimeoutSelector(requesthandler_sel(RecordingTarget::onTimeout));
        });
        EXPECT_EQ(log, (CallLog{"startRequestIndicator", "startRequestIndicator",
                                c.offline ? "own.offline:key=31" : "own.timeout:key=31", "second.success:2",
                                "requestSuccess"}));
    }
}

TEST_F(TransportTest, WithoutAGameClockTheNetworkStateDecides) {
    const struct {
        bool online;
        CallLog log;
    } cases[] = {
        {true, {"startRequestIndicator", "reboot:" + text(44)}},
        {false, {"startRequestIndicator", "offline:" + text(43)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.online);
        log.clear();
        GameCore::releaseGameCore();
        setUptime(1000);
        httpsServer->answerPage(kRoute, "cmd", ServerAnswer::connectionReset());
        sendCommand("cmd", makeTarget("t"));
        ASSERT_EQ(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::seconds(20)), 1u);
        setUptime(5000);
        setOnline(c.online);
        test_support::stepFrame();
        EXPECT_EQ(log, c.log);
    }
}

// A transfer reported as failed but with status 200 is read like any answer.
TEST_F(ServerTest, AFailedTransferWithStatus200IsParsed) {
    answer("cmd", R"({"exception":0,"value":"real"})");
    CustomHttpRequest* request = sendCommand("cmd", makeTarget("t"));
    auto* response = new engine::HttpResponse(request);
    response->setSucceed(false);
    response->setResponseCode(200);
    const std::string body = R"({"exception":0,"value":"partial"})";
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    server->onHttpRequestCompleted(engine::HttpClient::getInstance(), response);
    response->release();
    // The real answer comes for a record that has already left the queue.
    deliver();
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "t.success:partial", "requestSuccess", "stopIndicator"}));
}

}  // namespace
