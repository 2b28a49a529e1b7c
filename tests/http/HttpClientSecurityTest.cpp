// Certificate and host name checks, https-only addresses and redirects.
#include <filesystem>
#include <fstream>

#include "HttpClientFixture.h"
#include "support/TempDirectory.h"

using test_support::ServerAnswer;
using test_support::TestHttpsServer;

// Each case varies one part of the trust decision: the CA bundle, the server's certificate or the
// host name in the URL. An empty bundle path means the system's certificates, which do not include
// the test CA.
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
    // All the requests are sent before any response is awaited, so the client has to use the
    // bundle that was set when each one was sent. If it read the path later, every case would run
    // with the last bundle.
    for (const Case& c : cases) {
        c.target->answer("/a", ServerAnswer::json("{}"));
        client->setCaBundlePath(c.caBundle);
        send(c.target->url("/a", c.host), "", c.name);
    }

    ASSERT_TRUE(waitForResponses(cases.size()));
    // Only successful cases add to this count, so it ends at 1 although three of the five cases
    // address `server`.
    size_t expectedAtServer = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Results are matched to cases by index, which relies on responses being delivered in the
        // order of sending.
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

// Covers another scheme in both letter cases, a missing scheme, an empty address and an https
// address with no host. The server listens on the port used, so a request let through by mistake
// could reach it.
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
        // The error has to mention https. A plain connection failure also gives code 0 and some
        // error text, and would otherwise pass for a refusal.
        EXPECT_NE(recorder->seen[i].error.find("https"), std::string::npos) << recorder->seen[i].error;
    }
    EXPECT_TRUE(server->requests().empty());
}

// Redirects stay on the server asked: same scheme, host and port. One to any
// other (trusted) server fails as a transport failure and the other server
// receives nothing, not even a 307's POST body with the account secret.
TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToTheSameServer) {
    TestHttpsServer other;
    const std::string bundleDirectory = testsupport::makeTempDirectory("coralune-bundle");
    ASSERT_FALSE(bundleDirectory.empty());
    const std::string bundle = bundleDirectory + "/both.pem";
    {
        // The inner block closes the stream, so the file is fully written before the client is
        // given its path.
        std::ofstream out(bundle);
        // Both CAs go into one bundle so that `other` would pass the certificate check. A refused
        // redirect to it is then due to the redirect rule and not to a failed handshake.
        out << std::ifstream(server->caBundlePath()).rdbuf() << std::ifstream(other.caBundlePath()).rdbuf();
    }
    client->setCaBundlePath(bundle);
    const std::string port = std::to_string(server->port());
    struct Case {
        const char* name;
        int status;
        std::string location;
        const char* methodAtTarget;  // nullptr: refused, nothing sent on
        bool bodyAtTarget;
    };
    // The capitals case shows that host names are compared without regard to case. A Location that
    // is only a path is resolved against the server that sent it.
    const std::vector<Case> cases = {
        {"302 on the same server", 302, server->url("/target"), "GET", false},
        {"303 on the same server", 303, "/target", "GET", false},
        {"307 on the same server", 307, "/target", "POST", true},
        {"308 to the same server named in capitals", 308, "https://LOCALHOST:" + port + "/target", "POST", true},
        {"302 to another server", 302, other.url("/target"), nullptr, false},
        {"307 to another server", 307, other.url("/target"), nullptr, false},
        {"308 to another server", 308, other.url("/target"), nullptr, false},
        {"307 to plain http", 307, "http://localhost:" + port + "/target", nullptr, false},
        {"redirect loop", 302, "/loop", nullptr, false},
    };
    const std::string body = "member_id=7&secret=s3cr3t";
    server->answer("/target", ServerAnswer::json(R"({"moved":1})"));
    other.answer("/target", ServerAnswer::json(R"({"stolen":1})"));
    // This answer redirects to its own path, so following it ends only when the client gives up.
    ServerAnswer loop = ServerAnswer::empty(302);
    loop.headers = {{"Location", "/loop"}};
    server->answer("/loop", loop);
    for (size_t i = 0; i < cases.size(); ++i) {
        ServerAnswer redirect = ServerAnswer::empty(cases[i].status);
        redirect.headers = {{"Location", cases[i].location}};
        server->answer("/from" + std::to_string(i), redirect);
    }

    for (size_t i = 0; i < cases.size(); ++i) {
        // The count is taken before each send, and each response is awaited inside the loop, so
        // the difference belongs to this case alone.
        const size_t before = server->requests().size();
        send(server->url("/from" + std::to_string(i)), body, cases[i].name);
        ASSERT_TRUE(waitForResponses(i + 1));
        SCOPED_TRACE(cases[i].name);
        const ResponseRecorder::Seen& seen = recorder->seen[i];
        const std::vector<test_support::ReceivedRequest> requests = server->requests();
        if (cases[i].methodAtTarget) {
            EXPECT_TRUE(seen.succeeded) << seen.error;
            EXPECT_EQ(seen.body, R"({"moved":1})");
            // Two more requests are expected: the one to /from and the one to /target that follows
            // it.
            ASSERT_EQ(requests.size(), before + 2);
            EXPECT_EQ(requests.back().path, "/target");
            EXPECT_EQ(requests.back().method, cases[i].methodAtTarget);
            // After a 302 or 303 the POST becomes a GET without a body, while 307 and 308 repeat
            // both the method and the body.
            EXPECT_EQ(requests.back().body, cases[i].bodyAtTarget ? body : "");
        } else {
            EXPECT_FALSE(seen.succeeded);
            // The server did answer with a 3xx status, but a refused redirect is reported like a
            // transport failure, with code 0 and an error text.
            EXPECT_EQ(seen.code, 0);
            EXPECT_NE(seen.error, "");
        }
    }
    EXPECT_TRUE(other.requests().empty());
    std::filesystem::remove_all(bundleDirectory);
}

TEST_F(HttpClientTest, HeaderLinesWithLineBreaksAreRefused) {
    engine::HttpRequest* request = makeRequest(server->url("/a"));
    // One bad line refuses the whole request, even beside a valid one. Sent as it stands, the CR
    // LF would end X-Bad early and turn the rest into a header of its own.
    request->setHeaders({"X-Ok: 1", "X-Bad: 1\r\nInjected: 2"});
    client->send(request);
    ASSERT_TRUE(waitForResponses(1));
    EXPECT_FALSE(recorder->seen[0].succeeded);
    EXPECT_TRUE(server->requests().empty());
}
