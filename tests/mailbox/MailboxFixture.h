#pragma once
// The side screens on the real engine: a 1136 × 640 HD design, the
// repository's app package, the host stand-in in the embedded JVM and the
// local HTTPS server as the game server. Screens run by director frames and
// are touched through the dispatcher where their controls are drawn.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/WindowUtility.h"
#include "bridge/LaunchLayout.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/ShaderCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "network/JsonMap.h"
#include "network/Server.h"
#include "network/ServerDelegate.h"
#include "network/ServerSettings.h"
#include "side/FriendCloud.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"
#include "support/LanguageTestApp.h"
#include "support/QuietGameScene.h"
#include "support/TempDirectory.h"
#include "support/TestHttpsServer.h"

namespace mailboxtest {

using Log = std::vector<std::string>;

// The showing scene as the server client, the game core and the friend-action service see it: what reaches it
// is written to the log.
class RecordingScene : public testsupport::QuietGameScene<>, public ServerDelegate, public FriendCloudDelegate {
public:
    explicit RecordingScene(Log& log) : _log(log) {}

    void delegate_showMessage(const std::string& text, int kind) override {
        _log.push_back("message:" + std::to_string(kind) + ":" + text);
    }
    void delegate_startRequestIndicator() override { _log.push_back("indicator"); }
    void delegate_requestSuccess() override { _log.push_back("success"); }
    void delegate_requestFailed(const std::string& text) override { _log.push_back("failed:" + text); }
    void delegate_reboot(const std::string& text) override { _log.push_back("reboot:" + text); }
    void delegage_offline(const std::string& text) override { _log.push_back("offline:" + text); }
    void delegate_maintenance(const std::string& text) override { _log.push_back("maintenance:" + text); }
    void delegate_update(const std::string& text) override { _log.push_back("update:" + text); }
    void delegate_extend(const std::string& text) override { _log.push_back("extend:" + text); }
    void delegate_end(const std::string& text) override { _log.push_back("end:" + text); }
    void delegate_stopIndicator() override { _log.push_back("stopIndicator"); }
    void delegate_visit(VisitRow* row) override;

private:
    Log& _log;
};

class SideScreenTest : public testsupport::JvmTest {
public:
    static constexpr int64_t kNow = 1700000000;

protected:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;
    static constexpr const char* kRoute = "/page_route.php";
    static constexpr int kPlayerId = 500;

    void SetUp() override;
    void TearDown() override;

    // Lays out the screens in that language from now on.
    void useLanguage(bool japanese);
    // The player's notices become those of an answer's "info_%d" list.
    static void setNotices(const std::vector<std::string>& entries);
    // A notice entry of the answer format; `extra` holds the fields of its kind.
    static std::string notice(int id, int type, int status, const std::string& extra, int64_t age = 7200);
    static void setTutorialFinished(bool finished);
    static void setOnline(bool online);
    static void setUptime(int64_t seconds);

    // A running scene that holds `layer`.
    void show(engine::Node* layer);
    void stepFrames(int frames, float dt = 1.f / 60.f);
    bool stepUntil(const std::function<bool()>& done);
    // A tap at the centre of a node as it is drawn; the click is handled before it returns.
    static void pressOn(const engine::Node* node);
    void tapOn(const engine::Node* node);
    static engine::Vec2 centreOf(const engine::Node* node);
    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    void answer(const std::string& page, const std::string& body);
    // The pages the game server received, in order.
    std::vector<std::string> receivedPages();
    // Waits until the server has received `count` requests and their answers were handled.
    bool waitForRequests(std::size_t count);
    // The host calls of one method, in order.
    static std::vector<testsupport::HostCallRecord> hostCalls(const std::string& method);

    // The screen as the renderer draws it, written for looking at.
    bool renderPicture(const std::string& name, engine::Image* picture);

    static std::string text(int messageId) { return Language::lan(messageId); }

    Log log;
    RecordingScene scene{log};
    std::unique_ptr<test_support::TestHttpsServer> httpsServer;
    std::unique_ptr<testsupport::LanguageTestApp> app;

private:
    static void resetEngine();

    std::string _folder;
};

}  // namespace mailboxtest
