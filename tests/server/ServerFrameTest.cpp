// The request frame: what a new record holds, what reaches the server, and
// the offline check before anything is built.
#include <gtest/gtest.h>

#include <string>

#include "ServerFixture.h"
#include "engine/Log.h"
#include "model/Player.h"
#include "network/RequestQueue.h"

namespace {

using test_support::ReceivedRequest;
using testsupport::HostRecord;

TEST_F(ServerTest, ANewRecordHoldsTheFrameAndTheDefaults) {
    RecordingTarget* target = makeTarget("t");
    RequestDictionary* dictionary = RequestDictionary::create("cmd");
    dictionary->setObject("1", "x");
    CustomHttpRequest* request = server->_createPostRequest(dictionary, target, jsonhandler_sel(RecordingTarget::onSuccess),
                                                            errorhandler_sel(RecordingTarget::onError));
    // The single reference belongs to the caller. Since this record is not sent, the test releases
    // it itself at the end.
    EXPECT_EQ(request->getReferenceCount(), 1u);
    EXPECT_TRUE(request->getOnIndicator());
    EXPECT_TRUE(request->getNeedErrorMessage());
    EXPECT_EQ(request->getKey(), 0);
    EXPECT_EQ(request->getBeginTimestamp(), 0);
    EXPECT_EQ(request->getTarget(), target);
    EXPECT_EQ(request->getCallfuncJson(), jsonhandler_sel(RecordingTarget::onSuccess));
    EXPECT_EQ(request->getCallfuncErrorJson(), errorhandler_sel(RecordingTarget::onError));
    // Without handlers of the caller's own, losing the network and running into the timeout both
    // lead back to the server client.
    EXPECT_EQ(request->getOfflineTarget(), server);
    EXPECT_EQ(request->getOfflineSelector(), requesthandler_sel(Server::_observeOffline));
    EXPECT_EQ(request->getTimeoutTarget(), server);
    EXPECT_EQ(request->getTimeoutSelector(), requesthandler_sel(Server::_observeReboot));

    EXPECT_EQ(request->getRequestType(), engine::HttpRequest::POST);
    EXPECT_EQ(request->getUrl(), httpsServer->url("/page_route.php"));
    EXPECT_EQ(request->getHeaders(), (std::vector<std::string>{"Coralune-App-Version:1.0.0"}));
    EXPECT_EQ(request->getTag(), "POST coralune application");
    EXPECT_EQ(request->getResponseTarget(), server);
    EXPECT_EQ(request->getResponseSelector(), httpresponse_sel(Server::onHttpRequestCompleted));
    // The frame's fields come first and the command's own last. No member id or code is sent,
    // because no player has been set in this test.
    EXPECT_EQ(std::string(request->getRequestData(), request->getRequestDataSize()),
              "page=cmd&platform_type=2&app_version=1.0.0&os_version=14.000000&x=1");
    request->release();
}

TEST_F(ServerTest, TheCommandReachesTheServerAsAFormPost) {
    // Set before the record is built, since the version goes into both the header and the form
    // data.
    HostRecord::answer("NativeCodeLauncher.getAppVersion", "3.2.1");
    GameCore::sharedGameCore()->getPlayer()->setId(77);
    GameCore::sharedGameCore()->getPlayer()->setCode("code 1");
    answer("sign_in", R"({"exception":0})");
    RequestDictionary* dictionary = RequestDictionary::create("sign_in");
    // The value comes first and the key second.
    dictionary->setObject("みお & co", "name");
    server->_send(server->_createPostRequest(dictionary, nullptr, nullptr, nullptr));
    deliver();

    const std::vector<ReceivedRequest> received = httpsServer->requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/page_route.php");
    EXPECT_EQ(received[0].query, "");
    EXPECT_EQ(received[0].header("Coralune-App-Version"), "3.2.1");
    EXPECT_EQ(received[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // Once the player has an id and a code, they stand between the frame and the command's own
    // fields. The form encoding turns a space into a plus sign, the ampersand into %26 and each
    // UTF-8 byte of the Japanese text into its own escape, so a value can't be mistaken for a
    // field separator.
    EXPECT_EQ(received[0].body,
              "page=sign_in&platform_type=2&app_version=3.2.1&os_version=14.000000&member_id=77&code=code+1"
              "&name=%E3%81%BF%E3%81%8A+%26+co");
    EXPECT_EQ(received[0].field("name"), "みお & co");
    // There is no target, so only the delegate's calls are logged.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "requestSuccess"}));
}

TEST_F(ServerTest, AnAppVersionWithLineBreaksStaysOnItsHeaderLine) {
    HostRecord::answer("NativeCodeLauncher.getAppVersion", "3.2.1\r\nX-Injected: 1");
    answer("cmd", R"({"exception":0})");
    sendCommand("cmd", nullptr);
    deliver();
    const std::vector<ReceivedRequest> received = httpsServer->requests();
    ASSERT_EQ(received.size(), 1u);
    // A line break inside a header value would begin a new header. The carriage return and line
    // feed are taken out and the rest is joined: "3.2.1" and "X-Injected: 1" become one value.
    EXPECT_EQ(received[0].header("Coralune-App-Version"), "3.2.1X-Injected: 1");
    EXPECT_FALSE(received[0].hasHeader("X-Injected"));
    // The form field keeps the line break, because there it is escaped and has no effect on the
    // structure.
    EXPECT_EQ(received[0].field("app_version"), "3.2.1\r\nX-Injected: 1");
}

TEST_F(ServerTest, WithoutAUsableAddressNothingIsSent) {
    // Replacing the first five characters turns "https" into "http". The setter refuses that
    // address and the one from SetUp does not stay in force, as the log message below shows.
    ASSERT_FALSE(ServerSettings::setGameServerBaseUrl(httpsServer->url("/").replace(0, 5, "http")));
    answer("cmd", R"({"exception":0})");
    // Has to exist before the command is built, as it only sees what is logged during its
    // lifetime.
    engine::LogCapture logged;
    sendCommand("cmd", makeTarget("t"));
    EXPECT_TRUE(logged.contains("Server", "no usable game server address is set"));
    // Although nothing reaches the server, the client still produces one completion, so the record
    // goes through the normal failure handling and does not block the queue.
    deliver();
    // The client refuses the empty address; with no game clock and the network
    // up, that counts as a lost connection.
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "reboot:" + text(44)}));
    EXPECT_TRUE(httpsServer->requests().empty());
}

struct OnlineCheckCase {
    const char* name;
    bool online;
    bool withHandler;
    bool withDelegate;
    // False means that the caller must not go on to build a request.
    bool expected;
    CallLog log;
};

TEST_F(ServerTest, TheOnlineCheckReportsNoNetworkBeforeAnythingIsBuilt) {
    const OnlineCheckCase cases[] = {
        {"online", true, true, true, true, {}},
        {"offline, the caller's handler gets no request", false, true, true, false, {"t.offline:none"}},
        {"offline without a handler: the no-network message", false, false, true, false,
         {"offline:" + text(43)}},
        {"offline without a handler or a delegate", false, false, false, false, {}},
    };
    RecordingTarget* target = makeTarget("t");
    for (const OnlineCheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so entries of the case before have to go first.
        log.clear();
        setOnline(c.online);
        server->setDelegate(c.withDelegate ? &delegate : nullptr);
        // A handler given by the caller takes the place of the delegate's message: in the second
        // case the delegate is set, yet only the target is called. It gets no record, because none
        // exists at this point, so a handler has to cope with that.
        EXPECT_EQ(c.withHandler ? server->_checkOnline(target, requesthandler_sel(RecordingTarget::onOffline))
                                : server->_checkOnline(),
                  c.expected);
        EXPECT_EQ(log, c.log);
    }
    EXPECT_TRUE(httpsServer->requests().empty());
}

}  // namespace

namespace {

TEST_F(ServerTest, InitThreadStartsTheClientWithTheCaSettingAndSendsNothing) {
    // Removes the client that may already be running, so the CA path read below comes from a
    // client started after the setting was made.
    engine::HttpClient::destroyInstance();
    ServerSettings::setCaBundlePath(httpsServer->caBundlePath());
    server->initThread();
    EXPECT_EQ(engine::HttpClient::getInstance()->getCaBundlePath(), httpsServer->caBundlePath());
    // Shows only that nothing completed within 200 milliseconds; the check on the received
    // requests below supports it.
    EXPECT_EQ(engine::HttpClient::getInstance()->waitForCompletions(1, std::chrono::milliseconds(200)), 0u);
    EXPECT_TRUE(httpsServer->requests().empty());
    EXPECT_FALSE(server->getRequestedLaunching());
    EXPECT_EQ(server->getDelegate(), &delegate);
}

TEST_F(ServerTest, TheQueueKeepsArrivalOrderAndForgetsWhatItDoesNotHold) {
    RequestQueue queue;
    // Each record starts with the one reference that the test owns. The queue adds its own on
    // arrival, which makes 2, and gives back only that one on removal.
    auto* first = new CustomHttpRequest(nullptr, nullptr, nullptr);
    auto* second = new CustomHttpRequest(nullptr, nullptr, nullptr);
    auto* stranger = new CustomHttpRequest(nullptr, nullptr, nullptr);
    EXPECT_EQ(queue.getQueue(), nullptr);
    queue.addQueue(first);
    queue.addQueue(second);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    // Reading the head does not remove it; an entry stays in front until delQueue takes it out.
    EXPECT_EQ(queue.getQueue(), first);
    EXPECT_TRUE(queue.hasQueue(second));
    EXPECT_FALSE(queue.hasQueue(stranger));
    // Removing a record that is not in the queue must not release it: its only reference is the
    // test's, and losing that would free it before the next line reads it.
    queue.delQueue(stranger);
    EXPECT_EQ(stranger->getReferenceCount(), 1u);
    queue.delQueue(first);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(queue.getQueue(), second);
    queue.delAllQueues();
    EXPECT_EQ(queue.getQueue(), nullptr);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    // These are the test's own references, the last ones left after the queue was emptied.
    first->release();
    second->release();
    stranger->release();
}

}  // namespace
