// Certificate and host name checks, https-only addresses and redirects.
#include "HttpClientFixture.h"

using test_support::ServerAnswer;
using test_support::TestHttpsServer;

TEST_F(HttpClientTest, CertificatesAndHostNamesAreVerified) {
    TestHttpsServer other;                   // trusted by nobody here
    TestHttpsServer wrongName("wrong.example");  // signed by its own CA, for another name
    struct Case {
        const char* name;
        TestHttpsServer* target;
        std::string caBundle;
        std::string host;
        bool succeeded;
    };
    const std::vector<Case> cases = {
        {"trusted CA and right name", server.get(), server->caBundlePath(), "localhost", true},
        {"certificate of an unknown CA", &other, server->caBundlePath(), "localhost", false},
        {"system certificates only", server.get(), "", "localhost", false},
        {"certificate for another name", &wrongName, wrongName.caBundlePath(), "localhost", false},
        {"address not in the certificate", server.get(), server->caBundlePath(), "127.0.0.1", false},
    };
    for (const Case& c : cases) {
        c.target->answer("/a", ServerAnswer::json("{}"));
        client->setCaBundlePath(c.caBundle);
        send(c.target->url("/a", c.host), "", c.name);
    }

    ASSERT_TRUE(waitForResponses(cases.size()));
    size_t expectedAtServer = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recorder->seen[i].succeeded, c.succeeded) << recorder->seen[i].error;
        if (!c.succeeded) {
            EXPECT_EQ(recorder->seen[i].code, 0);
            EXPECT_NE(recorder->seen[i].error, "");
        } else {
            ++expectedAtServer;
        }
    }
    // Refused handshakes never get as far as a request.
    EXPECT_EQ(server->requests().size(), expectedAtServer);
    EXPECT_TRUE(other.requests().empty());
    EXPECT_TRUE(wrongName.requests().empty());
}

TEST_F(HttpClientTest, OnlyHttpsAddressesAreUsed) {
    const std::string port = std::to_string(server->port());
    const std::vector<std::string> refused = {
        "http://localhost:" + port + "/a",
        "HTTP://localhost:" + port + "/a",
        "localhost:" + port + "/a",
        "ftp://localhost:" + port + "/a",
        "",
        "https://",
    };
    for (const std::string& url : refused) send(url, "code=1", url);

    ASSERT_TRUE(waitForResponses(refused.size()));
    for (size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(refused[i]);
        EXPECT_FALSE(recorder->seen[i].succeeded);
        EXPECT_EQ(recorder->seen[i].code, 0);
        EXPECT_NE(recorder->seen[i].error.find("https"), std::string::npos) << recorder->seen[i].error;
    }
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToHttps) {
    const std::string port = std::to_string(server->port());
    ServerAnswer toHttps = ServerAnswer::empty(302);
    toHttps.headers = {{"Location", server->url("/target")}};
    ServerAnswer toHttp = ServerAnswer::empty(302);
    toHttp.headers = {{"Location", "http://localhost:" + port + "/target"}};
    server->answer("/to-https", toHttps);
    server->answer("/to-http", toHttp);
    server->answer("/target", ServerAnswer::json(R"({"moved":1})"));
    send(server->url("/to-https"), "", "https");
    send(server->url("/to-http"), "", "http");

    ASSERT_TRUE(waitForResponses(2));
    EXPECT_TRUE(recorder->seen[0].succeeded);
    EXPECT_EQ(recorder->seen[0].body, R"({"moved":1})");
    EXPECT_FALSE(recorder->seen[1].succeeded);
    EXPECT_NE(recorder->seen[1].error, "");

    std::vector<std::string> paths;
    for (const auto& request : server->requests()) paths.push_back(request.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/to-https", "/target", "/to-http"}));
}

TEST_F(HttpClientTest, HeaderLinesWithLineBreaksAreRefused) {
    engine::HttpRequest* request = makeRequest(server->url("/a"));
    request->setHeaders({"X-Ok: 1", "X-Bad: 1\r\nInjected: 2"});
    client->send(request);
    ASSERT_TRUE(waitForResponses(1));
    EXPECT_FALSE(recorder->seen[0].succeeded);
    EXPECT_TRUE(server->requests().empty());
}
