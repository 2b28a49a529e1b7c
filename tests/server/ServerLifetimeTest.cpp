// A record keeps its targets alive until its answer has been handled or the
// queue was cleared, so a screen that goes away meanwhile is never called
// after it was freed.
#include <gtest/gtest.h>

#include <string>

#include "ServerFixture.h"

namespace {

// A target that nothing but the record holds.
RecordingTarget* abandonedTarget(const std::string& name, CallLog& log, bool* destroyed) {
    // The caller owns the one reference and should give it back only after sendCommand, when the
    // record holds its own. Releasing earlier would destroy the target before it was ever queued.
    auto* target = new RecordingTarget(name, log, destroyed);
    return target;
}

TEST_F(ServerTest, ATargetDroppedByItsOwnerLivesUntilItsAnswerIsHandled) {
    answer("a", R"({"exception":0,"value":"a"})");
    // An exception value of 1 leads to the error handler and then the delegate's failure message,
    // so the test covers release on both the success and the error path.
    answer("b", R"({"exception":1})");
    bool aDestroyed = false;
    bool bDestroyed = false;
    RecordingTarget* a = abandonedTarget("a", log, &aDestroyed);
    RecordingTarget* b = abandonedTarget("b", log, &bDestroyed);
    sendCommand("a", a);
    sendCommand("b", b);
    // The screens go away: only the records hold them now.
    a->release();
    b->release();
    EXPECT_FALSE(aDestroyed);
    EXPECT_FALSE(bDestroyed);

    // Handles the answer to "a" and lets go of its record, and with it the last reference to the
    // target. The request for "b" leaves in the same step, so its target has to live on.
    deliver();
    EXPECT_TRUE(aDestroyed);
    EXPECT_FALSE(bDestroyed);  // waiting, then in flight
    deliver();
    EXPECT_TRUE(bDestroyed);
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "startRequestIndicator", "a.success:a", "requestSuccess",
                            "b.error", "requestFailed:" + text(38)}));
}

TEST_F(ServerTest, AQueueClearLetsGoOfTheTargetsAtOnceAndCallsNone) {
    answer("a", R"({"exception":0})");
    answer("b", R"({"exception":0})");
    bool inFlightDestroyed = false;
    bool waitingDestroyed = false;
    bool offlineTargetDestroyed = false;
    RecordingTarget* inFlight = abandonedTarget("inFlight", log, &inFlightDestroyed);
    RecordingTarget* waiting = abandonedTarget("waiting", log, &waitingDestroyed);
    RecordingTarget* offlineTarget = abandonedTarget("own", log, &offlineTargetDestroyed);
    sendCommand("a", inFlight);
    // This record holds two different targets, one for its answer and one for losing the network.
    // Both have to be let go when the queue is cleared.
    sendCommand("b", waiting, [offlineTarget](CustomHttpRequest* request) {
        request->setOfflineTarget(offlineTarget);
        request->setOfflineSelector(requesthandler_sel(RecordingTarget::onOffline));
    });
    inFlight->release();
    waiting->release();
    offlineTarget->release();
    EXPECT_FALSE(waitingDestroyed);
    EXPECT_FALSE(offlineTargetDestroyed);

    // Clears the records while the client is still working on the first request, so the answer to
    // it arrives later for a record that is no longer queued.
    server->_observeReboot();
    EXPECT_TRUE(inFlightDestroyed);
    EXPECT_TRUE(waitingDestroyed);
    EXPECT_TRUE(offlineTargetDestroyed);

    deliver();  // the answer to the request that was in flight
    // The late answer reaches no handler and only stops the indicator. The targets are already
    // destroyed, so calling one would touch freed memory.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "startRequestIndicator", "reboot:" + text(44), "stopIndicator"}));
}

TEST_F(ServerTest, OfflineAndTimeoutTargetsLiveUntilTheFailureIsHandled) {
    // The elapsed seconds decide which handler runs: the record leaves at game time 1000 and its
    // failure is handled at 1002 or 1009. The first counts as a lost connection, the second as a
    // timeout.
    const struct {
        int64_t elapsed;
        const char* call;
    } cases[] = {{2, "own.offline:key=0"}, {9, "own.timeout:key=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        log.clear();
        setUpClock(1000, 50);
        // The status 500 with an empty body makes the request fail while the test server itself
        // stays reachable.
        httpsServer->answerPage(kRoute, "cmd", test_support::ServerAnswer::json("", 500));
        bool destroyed = false;
        RecordingTarget* own = abandonedTarget("own", log, &destroyed);
        sendCommand("cmd", nullptr, [own](CustomHttpRequest* request) {
            request->setOfflineTarget(own);
            request->setOfflineSelector(requesthandler_sel(RecordingTarget::onOffline));
            request->setTimeoutTarget(own);
            request->setTimeoutSelector(requesthandler_sel(RecordingTarget::onTimeout));
        });
        own->release();
        // Waits without stepping a frame, unlike deliver(), because the uptime has to change after
        // the completion has come but before it is handled.
        ASSERT_EQ(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::seconds(20)), 1u);
        EXPECT_FALSE(destroyed);
        setUptime(50 + c.elapsed);
        test_support::stepFrame();
        EXPECT_TRUE(destroyed);
        // The record's own handler replaces the default one on the server, so no delegate message
        // follows.
        EXPECT_EQ(log, (CallLog{"startRequestIndicator", c.call}));
    }
}

TEST_F(ServerTest, ASuccessHandlerMayReleaseItsOwnTarget) {
    answer("a", R"({"exception":0,"value":"a"})");
    bool destroyed = false;
    RecordingTarget* target = abandonedTarget("a", log, &destroyed);
    // The screen closes itself from its handler, the usual end of a command.
    target->whileSucceeding = [target] { target->release(); };
    sendCommand("a", target);
    deliver();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "a.success:a", "requestSuccess"}));
}

}  // namespace
