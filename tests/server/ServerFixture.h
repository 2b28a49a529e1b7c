/*
 * Runs a command through the whole client path and records who was called, in what order. A test
 * registers an answer, queues a command and then steps frames; the completion is handled inside a
 * frame, where the target's handlers and the delegate append to the same log, so one comparison
 * covers both. Time and network state come from the host answers set here. Because the server
 * client and the settings are shared between tests, the fixture has to detach its delegate, clear
 * the queue and restore the settings at the end.
 */
#pragma once
// The server client against the local HTTPS server and the host stand-in:
// a delegate and a target that write every call into one log, and a fixture
// that points the game-server address at the test server.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Util/Language.h"
#include "engine/Ref.h"
#include "engine/network/HttpClient.h"
#include "model/GameCore.h"
#include "model/TimeManager.h"
#include "network/CustomHttpRequest.h"
#include "network/RequestDictionary.h"
#include "network/Server.h"
#include "network/ServerDelegate.h"
#include "network/ServerSettings.h"
#include "support/FrameSteps.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"
#include "support/TestHttpsServer.h"

typedef std::vector<std::string> CallLog;

// An entry is the call's name without its prefix, followed by a colon and the message if the call
// has one, as in "requestFailed:" plus the text. The log is held by reference and has to outlive
// the delegate.
class RecordingDelegate : public ServerDelegate {
public:
    explicit RecordingDelegate(CallLog& log) : _log(log) {}
    void delegate_startRequestIndicator() override { _log.push_back("startRequestIndicator"); }
    void delegate_requestSuccess() override { _log.push_back("requestSuccess"); }
    void delegate_requestFailed(const std::string& message) override { _log.push_back("requestFailed:" + message); }
    void delegate_reboot(const std::string& message) override { _log.push_back("reboot:" + message); }
    void delegage_offline(const std::string& message) override { _log.push_back("offline:" + message); }
    void delegate_maintenance(const std::string& message) override { _log.push_back("maintenance:" + message); }
    void delegate_update(const std::string& message) override { _log.push_back("update:" + message); }
    void delegate_extend(const std::string& message) override { _log.push_back("extend:" + message); }
    void delegate_end(const std::string& message) override { _log.push_back("end:" + message); }
    void delegate_stopIndicator() override { _log.push_back("stopIndicator"); }

private:
    CallLog& _log;
};

// The caller of a command: its handlers log under its name. It reports its
// own destruction, and may run something inside its success handler.
class RecordingTarget : public engine::Ref {
public:
    // The flag behind `destroyed` is written from the destructor, so it has to outlive the last
    // reference to the target. Null means that the test does not ask.
    RecordingTarget(const std::string& name, CallLog& log, bool* destroyed = nullptr)
        : _name(name), _log(log), _destroyed(destroyed) {}
    ~RecordingTarget() override {
        if (_destroyed) *_destroyed = true;
    }

    // The entry gets a suffix only if the answer has a string under "value": target "a" logs
    // "a.success:a" with it and "a.success" without.
    void onSuccess(JsonMap response) {
        std::string value;
        _log.push_back(_name + ".success" + (readJsonString(response, "value", value) ? ":" + value : ""));
        // Runs after the entry is written, so whatever it causes is logged later. It stays the
        // last step because the callback may release this target.
        if (whileSucceeding) whileSucceeding();
    }
    void onError() { _log.push_back(_name + ".error"); }
    void onOffline(engine::Ref* request) { _log.push_back(_name + ".offline" + describe(request)); }
    void onTimeout(engine::Ref* request) { _log.push_back(_name + ".timeout" + describe(request)); }

    std::function<void()> whileSucceeding;

private:
    // The cast gives null both for a null pointer and for an object of another type, and both are
    // logged as ":none". A record with key 0 gives ":key=0".
    static std::string describe(engine::Ref* request) {
        auto* record = dynamic_cast<CustomHttpRequest*>(request);
        return record ? ":key=" + std::to_string(record->getKey()) : ":none";
    }

    std::string _name;
    CallLog& _log;
    bool* _destroyed;
};

class ServerTest : public testsupport::JvmTest {
protected:
    static constexpr const char* kRoute = "/page_route.php";

    void SetUp() override {
        testsupport::JvmTest::SetUp();
        // A skip or failure in the base does not end this function by itself. Returning here
        // leaves `server` null, which TearDown checks.
        if (IsSkipped() || HasFatalFailure()) return;
        GameCore::releaseGameCore();
        httpsServer = std::make_unique<test_support::TestHttpsServer>();
        ASSERT_TRUE(ServerSettings::setGameServerBaseUrl(httpsServer->url("/")));
        ServerSettings::setCaBundlePath(httpsServer->caBundlePath());
        server = Server::sharedServer();
        server->setDelegate(&delegate);
    }

    void TearDown() override {
        if (server) {
            // The delegate goes first, so the queue clearing done by _observeReboot adds nothing
            // to the log and no pointer to this fixture's delegate stays behind in the shared
            // server.
            server->setDelegate(nullptr);
            server->_observeReboot();
        }
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        // Gives back the reference that makeTarget kept, after the queue clear has let go of those
        // held by records.
        for (RecordingTarget* target : targets) target->release();
        targets.clear();
        GameCore::releaseGameCore();
        // Takes back the address and CA path of the test server, which is stopped on the next
        // line.
        ServerSettings::reloadFromEnvironment();
        httpsServer.reset();
        testsupport::JvmTest::TearDown();
    }

    // A target kept by the test until the end.
    RecordingTarget* makeTarget(const std::string& name) {
        // The new target starts with one reference, which the list owns until TearDown.
        auto* target = new RecordingTarget(name, log);
        targets.push_back(target);
        return target;
    }

    // Builds and queues the command `page` the way every command operation
    // does; `adjust` changes the record before it is queued.
    CustomHttpRequest* sendCommand(const std::string& page, RecordingTarget* target,
                                   const std::function<void(CustomHttpRequest*)>& adjust = nullptr) {
        // With a null target both selectors are null too, so only the delegate reports the
        // outcome. The returned pointer is borrowed: a test that reads the record after its answer
        // was delivered has to retain it first.
        RequestDictionary* dictionary = RequestDictionary::create(page);
        CustomHttpRequest* request =
            server->_createPostRequest(dictionary, target, target ? jsonhandler_sel(RecordingTarget::onSuccess) : nullptr,
                                       target ? errorhandler_sel(RecordingTarget::onError) : nullptr);
        if (adjust) adjust(request);
        server->_send(request);
        return request;
    }

    // Has to be called before the command is sent, or the server may be asked for a page it has no
    // answer for.
    void answer(const std::string& page, const std::string& body, int status = 200) {
        httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json(body, status));
    }

    // Delivers the next `count` completions, once they have all come.
    void deliver(std::size_t count = 1) {
        // Waiting does not handle anything; the single frame afterwards does. A queued command
        // leaves only when the answer before it is handled, so commands waiting in the queue can't
        // raise the number of completions. A failed assertion here ends only this helper, not the
        // test.
        ASSERT_GE(engine::HttpClient::getInstance()->waitForCompletions(count, std::chrono::seconds(20)), count);
        test_support::stepFrame();
    }

    // Steps frames until the log holds `count` entries.
    void waitForLog(std::size_t count) {
        ASSERT_TRUE(test_support::stepFramesUntil([&] { return log.size() >= count; }))
            << "log so far: " << ::testing::PrintToString(log);
    }

    // The game clock set up by a sign-in at host uptime `uptime`.
    static void setUpClock(int64_t serverTime, int64_t uptime) {
        // The uptime has to be in place first, as the clock takes it as its base during setupData.
        setUptime(uptime);
        JsonMap answer;
        answer["timestamp"] = picojson::value(static_cast<double>(serverTime));
        GameCore::sharedGameCore()->getTimeManager()->setupData(answer);
    }

    static void setUptime(int64_t seconds) {
        testsupport::HostRecord::answer("NativeCodeLauncher.getSystemUptime", std::to_string(seconds));
    }

    static void setOnline(bool online) {
        testsupport::HostRecord::answer("NativeCodeReachability.isOnline", online ? "true" : "false");
    }

    // Looks the message up by its id, so expected entries follow the language in use.
    static std::string text(int messageId) { return Language::lan(messageId); }

    // Declared before `delegate`, which binds to it on construction and is destroyed before it.
    CallLog log;
    RecordingDelegate delegate{log};
    std::unique_ptr<test_support::TestHttpsServer> httpsServer;
    // Null until SetUp has got past the address check; TearDown relies on this.
    Server* server = nullptr;
    std::vector<RecordingTarget*> targets;
};
