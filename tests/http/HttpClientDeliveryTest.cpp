// Hand-over, ordering and main-thread delivery of completions.
#include <chrono>

#include "HttpClientFixture.h"

using engine::HttpClient;
using engine::HttpRequest;
using test_support::ServerAnswer;

TEST_F(HttpClientTest, FormPostReachesServerAndComesBackOnMainThreadStep) {
    server->answerPage("/page_route.php", "sign_in", ServerAnswer::json(R"({"exception":0,"name":"mio"})"));
    // The body is given with an explicit length: the bytes after it must not be sent.
    const char buffer[] = "page=sign_in&name=%E3%81%82&search_random=&a=1+2GARBAGE";
    // sizeof counts the closing NUL, so 1 goes for that and 7 for "GARBAGE": 56 - 1 - 7 = 48
    // bytes, ending in "a=1+2". A change to the tail of the buffer must change the 7 as well.
    const size_t length = sizeof buffer - 1 - 7;
    HttpRequest* request = HttpRequest::create();
    request->setRequestType(HttpRequest::POST);
    request->setUrl(server->url("/page_route.php"));
    request->setRequestData(buffer, length);
    request->setHeaders({"Coralune-App-Version:1.2.3", "X-Empty:"});
    request->setTag("POST coralune application");
    request->setResponseCallback(recorder, httpresponse_sel(ResponseRecorder::onResponse));
    client->send(request);

    ASSERT_TRUE(waitForResponses(1));
    const ResponseRecorder::Seen& seen = recorder->seen.at(0);
    // The recorder notes the thread it is called on. It has to be the one running this test, which
    // steps the frames, and not a worker's.
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    EXPECT_EQ(seen.request, request);
    EXPECT_EQ(seen.tag, "POST coralune application");
    EXPECT_TRUE(seen.succeeded);
    EXPECT_EQ(seen.code, 200);
    EXPECT_EQ(seen.body, R"({"exception":0,"name":"mio"})");

    const auto received = server->requests();
    ASSERT_EQ(received.size(), 1u);
    const auto& got = received[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/page_route.php");
    EXPECT_EQ(got.body, std::string(buffer, length));
    EXPECT_EQ(got.header("Coralune-App-Version"), "1.2.3");
    // Asked apart from the value: a header sent without a value has to arrive as present and
    // empty, not be dropped.
    EXPECT_TRUE(got.hasHeader("X-Empty"));
    EXPECT_EQ(got.header("X-Empty"), "");
    // The test sets no Content-Type, so this value is supplied on the sending side.
    EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
    // The form is the decoded view of the body: "+" turns into a space, the three %XX escapes into
    // three raw bytes, and a field without a value keeps its place.
    EXPECT_EQ(got.form, (test_support::NameValueList{
                            {"page", "sign_in"}, {"name", "\xE3\x81\x82"}, {"search_random", ""}, {"a", "1 2"}}));
}

TEST_F(HttpClientTest, NothingIsDeliveredBeforeTheFrameStep) {
    server->answer("/a", ServerAnswer::json("{}"));
    send(server->url("/a"));
    send(server->url("/a"));
    // Waiting only reports that both completions have arrived. The recorder stays empty until the
    // frame step hands them over, both in the same step.
    ASSERT_EQ(client->waitForCompletions(2, std::chrono::seconds(20)), 2u);
    EXPECT_TRUE(recorder->seen.empty());
    test_support::stepFrame();
    EXPECT_EQ(recorder->seen.size(), 2u);
    // A zero wait is a plain look at what is there: delivered completions no longer count.
    EXPECT_EQ(client->waitForCompletions(1, std::chrono::milliseconds(0)), 0u);
}

// The played session waits for exactly the answers on their way, so that every run steps the same frames.
TEST_F(HttpClientTest, UndeliveredCountsEachRequestUntilItsCompletionIsDelivered) {
    server->answer("/a", ServerAnswer::json("{}"));
    EXPECT_EQ(client->getUndeliveredCount(), 0u);
    send(server->url("/a"));
    EXPECT_EQ(client->getUndeliveredCount(), 1u);
    ASSERT_EQ(client->waitForCompletions(1, std::chrono::seconds(20)), 1u);
    EXPECT_EQ(client->getUndeliveredCount(), 1u);  // arrived, not yet delivered
    test_support::stepFrame();
    EXPECT_EQ(client->getUndeliveredCount(), 0u);

    send(server->url("/a"));
    // No answer is set for this path, yet a failed request must also count until its delivery, or
    // the count would never return to 0.
    send(server->url("/missing"));
    EXPECT_EQ(client->getUndeliveredCount(), 2u);
    ASSERT_EQ(client->waitForCompletions(2, std::chrono::seconds(20)), 2u);
    test_support::stepFrame();
    // The recorder keeps the earlier delivery too: 1 + 2.
    EXPECT_EQ(recorder->seen.size(), 3u);
    EXPECT_EQ(client->getUndeliveredCount(), 0u);
}

TEST_F(HttpClientTest, RequestsRunOneAtATimeInHandOverOrder) {
    // The delay makes an overlap visible: were requests sent side by side, the second would arrive
    // while the first was still waiting for its 300 ms.
    server->answer("/slow", ServerAnswer::json(R"({"ok":1})").delayed(300));
    for (const char* tag : {"first", "second", "third"}) send(server->url("/slow"), std::string("page=") + tag, tag);

    ASSERT_TRUE(waitForResponses(3));
    ASSERT_EQ(recorder->seen.size(), 3u);
    EXPECT_EQ(recorder->seen[0].tag, "first");
    EXPECT_EQ(recorder->seen[1].tag, "second");
    EXPECT_EQ(recorder->seen[2].tag, "third");

    const auto received = server->requests();
    ASSERT_EQ(received.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(received[i].field("page"), recorder->seen[i].tag);
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Both times are taken by the server. A request may arrive only once the one before it has
        // been answered, so the comparison starts at the second.
        EXPECT_GE(received[i].arrivalTime, received[i - 1].answeredTime);
    }
}

TEST_F(HttpClientTest, EveryRequestGetsExactlyOneCompletionInOrder) {
    server->answer("/ok", ServerAnswer::json("{}"));
    server->answer("/error", ServerAnswer::json("{}", 500));
    server->answer("/reset", ServerAnswer::connectionReset());
    // Three kinds of failure stand between two successes: an error status, a broken connection and
    // a port where nothing is expected to listen. The last entry shows that the client still works
    // after them.
    const std::vector<std::pair<std::string, bool>> sequence = {
        {server->url("/ok"), true},     {server->url("/error"), false},
        {server->url("/reset"), false}, {"http://localhost:1/refused", false},
        {server->url("/ok"), true},
    };
    // The tag is the index, so a lost, doubled or swapped completion shows up as a wrong number at
    // its position.
    for (size_t i = 0; i < sequence.size(); ++i) send(sequence[i].first, "", std::to_string(i));

    ASSERT_TRUE(waitForResponses(sequence.size()));
    // A few more frames: nothing may come twice.
    for (int frame = 0; frame < 20; ++frame) test_support::stepFrame();
    ASSERT_EQ(recorder->seen.size(), sequence.size());
    for (size_t i = 0; i < sequence.size(); ++i) {
        SCOPED_TRACE(sequence[i].first);
        EXPECT_EQ(recorder->seen[i].tag, std::to_string(i));
        EXPECT_EQ(recorder->seen[i].succeeded, sequence[i].second);
    }
}

TEST_F(HttpClientTest, StartingTheWorkerSendsNothing) {
    // Called twice, since a repeated start must change nothing either.
    client->startWorker();
    client->startWorker();
    EXPECT_EQ(client->waitForCompletions(1, std::chrono::milliseconds(200)), 0u);
    EXPECT_TRUE(server->requests().empty());
    send(server->url("/none"));
    ASSERT_TRUE(waitForResponses(1));
    // The path has no answer set, so the server's 404 is enough to show that the started worker
    // does carry requests.
    EXPECT_EQ(recorder->seen[0].code, 404);
}

TEST_F(HttpClientTest, MethodsAndBodiesReachTheServer) {
    struct Case {
        HttpRequest::Type type;
        const char* method;
        std::string body;
    };
    const std::vector<Case> cases = {
        {HttpRequest::GET, "GET", ""},
        {HttpRequest::POST, "POST", ""},
        {HttpRequest::POST, "POST", std::string("a\0b", 3)},
        {HttpRequest::PUT, "PUT", "x=1"},
        {HttpRequest::DELETE, "DELETE", ""},
    };
    server->answer("/m", ServerAnswer::empty(204));
    // The method name doubles as the tag here. Results are matched by position, which relies on
    // requests running in hand-over order.
    for (const Case& c : cases) client->send(makeRequest(server->url("/m"), c.body, c.method, c.type));

    ASSERT_TRUE(waitForResponses(cases.size()));
    const auto received = server->requests();
    ASSERT_EQ(received.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].method);
        EXPECT_EQ(received[i].method, cases[i].method);
        EXPECT_EQ(received[i].body, cases[i].body);
        EXPECT_TRUE(recorder->seen[i].succeeded);
        EXPECT_EQ(recorder->seen[i].code, 204);
    }
}

TEST_F(HttpClientTest, DefaultsAreThePlayingLimits) {
    // SetUp has already given the current instance a CA bundle path, so the defaults can be read
    // only from a new one. The fixture's client pointer dangles from here on and must not be used;
    // TearDown goes through the static call and destroys the new instance.
    HttpClient::destroyInstance();
    HttpClient* fresh = HttpClient::getInstance();
    EXPECT_EQ(fresh->getConnectTimeoutMs(), 30000);
    EXPECT_EQ(fresh->getTransferTimeoutMs(), 60000);
    EXPECT_EQ(fresh->getCaBundlePath(), "");
}
