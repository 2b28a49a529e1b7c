// One request in flight at a time, in arrival order; the indicator starts
// when a request is queued.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ServerFixture.h"

namespace {

using test_support::ReceivedRequest;

TEST_F(ServerTest, RequestsLeaveOneAtATimeAndTheNextBeforeTheAnswerIsHandled) {
    answer("first", R"({"exception":0,"value":"1"})");
    answer("second", R"({"exception":0,"value":"2"})");
    answer("third", R"({"exception":0,"value":"3"})");
    RecordingTarget* first = makeTarget("first");
    RecordingTarget* second = makeTarget("second");
    RecordingTarget* third = makeTarget("third");
    bool secondLeftBeforeFirstHandler = false;
    first->whileSucceeding = [&] {
        // Blocks inside the first handler until the server has seen two requests. This can only
        // succeed if the second was handed to the client before the handler was called.
        secondLeftBeforeFirstHandler = httpsServer->waitForRequests(2) == 2;
        // A command sent from inside a handler joins the end of the queue, and its indicator
        // starts before the delegate hears of the first success.
        sendCommand("third", third);
    };

    sendCommand("first", first);
    sendCommand("second", second);
    // Both indicators start at queue time, before anything has been answered.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "startRequestIndicator"}));
    // Only the first was handed over: the second waits for its answer.
    EXPECT_EQ(engine::HttpClient::getInstance()->waitForCompletions(2, std::chrono::milliseconds(700)), 1u);
    EXPECT_EQ(httpsServer->requests().size(), 1u);

    // Each of the three commands adds three entries: the indicator start, its handler and the
    // delegate's success call.
    waitForLog(9);
    EXPECT_TRUE(secondLeftBeforeFirstHandler);
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "startRequestIndicator", "first.success:1",
                            "startRequestIndicator", "requestSuccess", "second.success:2", "requestSuccess",
                            "third.success:3", "requestSuccess"}));

    const std::vector<ReceivedRequest> received = httpsServer->requests();
    ASSERT_EQ(received.size(), 3u);
    const char* pages[] = {"first", "second", "third"};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(received[i].field("page"), pages[i]);
        if (i > 0) {
            // No request arrives before the one ahead of it was answered, which shows on the
            // server's side that two are not in flight together.
            EXPECT_GE(received[i].arrivalTime, received[i - 1].answeredTime);
        }
    }
}

TEST_F(ServerTest, ASilentRecordShowsNoIndicatorAndNoSuccessCall) {
    answer("silent", R"({"exception":0,"value":"s"})");
    answer("shown", R"({"exception":0,"value":"v"})");
    // The flag is cleared before the record is queued, since the indicator starts at that moment.
    // It also suppresses the delegate's success call, but not the target's handler.
    sendCommand("silent", makeTarget("silent"), [](CustomHttpRequest* request) { request->setOnIndicator(false); });
    EXPECT_TRUE(log.empty());
    sendCommand("shown", makeTarget("shown"));
    // One entry comes from the silent command and three from the shown one.
    waitForLog(4);
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "silent.success:s", "shown.success:v", "requestSuccess"}));
}

TEST_F(ServerTest, TheRecordIsStampedWithTheGameClockWhenItLeaves) {
    setUpClock(1500000000, 1000);
    answer("a", R"({"exception":0})");
    answer("b", R"({"exception":0})");
    CustomHttpRequest* a = sendCommand("a", nullptr);
    setUptime(1004);
    CustomHttpRequest* b = sendCommand("b", nullptr);
    // The records are read after their answers were handled, when the queue has let go of them, so
    // the test holds references of its own.
    a->retain();
    b->retain();
    // The queue was empty, so this record left at once, at uptime 1000.
    EXPECT_EQ(a->getBeginTimestamp(), 1500000000);
    EXPECT_EQ(b->getBeginTimestamp(), 0);  // waiting
    setUptime(1010);
    deliver();
    // The second record was queued at uptime 1004 but left at 1010, when the first answer was
    // handled. Its stamp is 1500000000 + (1010 - 1000); waiting time in the queue does not count
    // towards its age.
    EXPECT_EQ(b->getBeginTimestamp(), 1500000010);
    deliver();
    a->release();
    b->release();
}

TEST_F(ServerTest, WithoutAClockTheRecordLeavesWithTimeZero) {
    answer("a", R"({"exception":0})");
    CustomHttpRequest* a = sendCommand("a", nullptr);
    // No retain is needed here, because the record is read before its answer is delivered.
    EXPECT_EQ(a->getBeginTimestamp(), 0);
    deliver();
}

TEST_F(ServerTest, WithoutADelegateHandlersStillRunAndTheQueueGoesOn) {
    server->setDelegate(nullptr);
    answer("a", R"({"exception":0,"value":"a"})");
    answer("b", R"({"exception":1})");
    answer("c", R"({"exception":0,"value":"c"})");
    sendCommand("a", makeTarget("a"));
    sendCommand("b", makeTarget("b"));
    sendCommand("c", makeTarget("c"));
    // Only handlers write to the log without a delegate, so three commands give three entries. The
    // failure of "b" in the middle must not keep "c" from leaving.
    waitForLog(3);
    EXPECT_EQ(log, (CallLog{"a.success:a", "b.error", "c.success:c"}));
}

}  // namespace
