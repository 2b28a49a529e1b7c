// The client's hold on requests, and shutting it down at awkward moments.
#include <chrono>

#include "HttpClientFixture.h"

using engine::HttpClient;
using engine::HttpRequest;
using test_support::ServerAnswer;

TEST_F(HttpClientTest, RequestReleasedBySenderLivesUntilItsCompletion) {
    // The delayed answer keeps the transfer outstanding while the sender drops its own reference,
    // so the check just after release() sees a request that only the client can be keeping alive.
    server->answer("/a", ServerAnswer::json("{}").delayed(100));
    bool destroyed = false;
    auto* request = new TrackedRequest(&destroyed);
    request->setRequestType(HttpRequest::POST);
    request->setUrl(server->url("/a"));
    request->setResponseCallback(recorder, httpresponse_sel(ResponseRecorder::onResponse));
    client->send(request);
    request->release();
    EXPECT_FALSE(destroyed);

    ASSERT_TRUE(waitForResponses(1));
    EXPECT_TRUE(recorder->seen[0].succeeded);
    // Destruction is checked only after a frame, so references that are dropped at the end of a
    // frame have gone by then.
    test_support::stepFrame();
    EXPECT_TRUE(destroyed);
}

// With no callback set the recorder never hears of this request, so the test waits on the client's
// own completion count instead.
TEST_F(HttpClientTest, RequestWithoutResponseTargetIsStillReleased) {
    server->answer("/a", ServerAnswer::json("{}"));
    bool destroyed = false;
    auto* request = new TrackedRequest(&destroyed);
    request->setUrl(server->url("/a"));
    client->send(request);
    request->release();
    ASSERT_EQ(client->waitForCompletions(1, std::chrono::seconds(20)), 1u);
    test_support::stepFrame();
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsTheTransferInFlight) {
    server->answer("/slow", ServerAnswer::json("{}").delayed(10000));
    bool inFlightDestroyed = false, waitingDestroyed = false;
    for (bool* flag : {&inFlightDestroyed, &waitingDestroyed}) {
        auto* request = new TrackedRequest(flag);
        request->setUrl(server->url("/slow"));
        request->setResponseCallback(recorder, httpresponse_sel(ResponseRecorder::onResponse));
        client->send(request);
        request->release();
    }
    // Waiting for one request at the server makes sure that destroyInstance() meets a transfer
    // already under way, while the second request has not been seen there yet.
    ASSERT_EQ(server->waitForRequests(1), 1u);

    const auto started = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_TRUE(inFlightDestroyed);
    EXPECT_TRUE(waitingDestroyed);
    // A completion still queued for the main thread would be delivered in this frame. The recorder
    // has to stay empty even so.
    test_support::stepFrame();
    EXPECT_TRUE(recorder->seen.empty());

    // A new client works as the first did.
    client = HttpClient::getInstance();
    // The bundle path belonged to the destroyed client. Without it the new one would refuse the
    // test server's certificate.
    client->setCaBundlePath(server->caBundlePath());
    server->answer("/ok", ServerAnswer::json("{}"));
    send(server->url("/ok"));
    ASSERT_TRUE(waitForResponses(1));
    EXPECT_TRUE(recorder->seen[0].succeeded);
}

// Destroys the client from its own completion handler.
class DestroyingTarget : public engine::Ref {
public:
    void onResponse(HttpClient*, engine::HttpResponse*) {
        ++calls;
        HttpClient::destroyInstance();
    }
    int calls = 0;
};

TEST_F(HttpClientTest, HandlerMayDestroyTheClient) {
    server->answer("/a", ServerAnswer::json("{}"));
    auto* target = new DestroyingTarget();
    bool firstDestroyed = false, secondDestroyed = false;
    for (bool* flag : {&firstDestroyed, &secondDestroyed}) {
        auto* request = new TrackedRequest(flag);
        request->setUrl(server->url("/a"));
        request->setResponseCallback(target, httpresponse_sel(DestroyingTarget::onResponse));
        client->send(request);
        request->release();
    }
    // Both completions are waited for before the frame is stepped, so the second is already
    // pending when the first handler destroys the client. It must be dropped, leaving calls at 1,
    // yet its request must still be freed.
    ASSERT_EQ(client->waitForCompletions(2, std::chrono::seconds(20)), 2u);
    test_support::stepFrame();
    EXPECT_EQ(target->calls, 1);
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
    test_support::stepFrame();
    EXPECT_EQ(target->calls, 1);
    target->release();
}
