// What each kind of answer, or lack of one, gives the completion.
#include "HttpClientFixture.h"
#include "engine/Log.h"

using test_support::ServerAnswer;

// All requests are handed over before any result is checked. The client completes them in
// hand-over order, so seen[i] belongs to cases[i], and the tag comparison proves the pairing.
TEST_F(HttpClientTest, AnswersGiveTheirCompletions) {
    struct Case {
        const char* path;
        ServerAnswer answer;
        bool succeeded;
        long code;
        std::string body;
        const char* errorPart;  // expected in the error text; empty: no error
    };
    const std::vector<Case> cases = {
        {"/json", ServerAnswer::json(R"({"exception":0})"), true, 200, R"({"exception":0})", ""},
        {"/empty", ServerAnswer::empty(), true, 200, "", ""},
        {"/server-error", ServerAnswer::json(R"({"e":1})", 500), false, 500, R"({"e":1})", "500"},
        {"/missing", ServerAnswer::empty(404), false, 404, "", "404"},
        {"/binary", ServerAnswer::json(std::string("\x89PNG\0\x01", 6)), true, 200, std::string("\x89PNG\0\x01", 6), ""},
        {"/reset", ServerAnswer::connectionReset(), false, 0, "", ""},
        {"/late", ServerAnswer::json("{}").delayed(3000), false, 0, "", "timed out"},
    };
    // Must stay well under the 3000 ms delay of /late, so that this request runs into the limit,
    // yet leave the local server time for the other answers.
    client->setTransferTimeoutMs(800);
    for (const Case& c : cases) {
        server->answer(c.path, c.answer);
        send(server->url(c.path), "", c.path);
    }

    ASSERT_TRUE(waitForResponses(cases.size()));
    ASSERT_EQ(recorder->seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const ResponseRecorder::Seen& seen = recorder->seen[i];
        SCOPED_TRACE(c.path);
        EXPECT_EQ(seen.tag, c.path);
        EXPECT_EQ(seen.succeeded, c.succeeded);
        EXPECT_EQ(seen.code, c.code);
        EXPECT_EQ(seen.body, c.body);
        if (c.succeeded) {
            EXPECT_EQ(seen.error, "");
        } else {
            EXPECT_NE(seen.error, "");
            // Matches only a part, so the rest of the wording is free. An empty part is found at
            // position 0 of any text, which leaves the check above as the one that counts.
            EXPECT_NE(seen.error.find(c.errorPart), std::string::npos) << seen.error;
        }
    }
}

TEST_F(HttpClientTest, ServerScriptAnswersByPageAndUsesUpOnceAnswers) {
    server->answer("/route", ServerAnswer::json("path"));
    server->answerPage("/route", "shop", ServerAnswer::json("shop"));
    // Registered last but used first, and only once: the two page=shop bodies get "shop-first" and
    // then "shop". page=home matches neither page answer and falls back to the path's own, while
    // the fourth body shows that page need not be the first field.
    server->answerPage("/route", "shop", ServerAnswer::json("shop-first").onlyOnce());
    for (const char* body : {"page=shop", "page=shop", "page=home", "x=1&page=shop"}) send(server->url("/route"), body);

    ASSERT_TRUE(waitForResponses(4));
    std::vector<std::string> bodies;
    for (const auto& seen : recorder->seen) bodies.push_back(seen.body);
    EXPECT_EQ(bodies, (std::vector<std::string>{"shop-first", "shop", "path", "shop"}));
}

TEST_F(HttpClientTest, FailuresLogNeitherRequestNorAnswerBody) {
    // Has to exist before the sends, or their log lines would be missed.
    engine::LogCapture capture;
    server->answer("/error", ServerAnswer::json(R"({"secret":"ANSWER-SECRET-456"})", 500));
    server->answer("/ok", ServerAnswer::json(R"({"secret":"ANSWER-SECRET-789"})"));
    send(server->url("/error"), "code=REQUEST-SECRET-123", "POST coralune application");
    send(server->url("/ok"), "code=REQUEST-SECRET-123", "POST coralune application");
    ASSERT_TRUE(waitForResponses(2));

    // Shows that the capture does see the client's lines. Without it the search below would also
    // pass on an empty log.
    EXPECT_TRUE(capture.contains("HttpClient", "POST coralune application"));
    for (const engine::LogLine& line : capture.lines()) {
        for (const char* secret : {"REQUEST-SECRET", "ANSWER-SECRET"}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}
