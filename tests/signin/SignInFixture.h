#pragma once
// The sign-in road as a player meets it: the game launched through the
// renderer's entries with a stored account, the host stand-in, the app
// package, and the local HTTPS server as both game and image server. Frames
// are stepped through the director with a fixed frame time, so timers and
// fades run on schedule; answers arrive in real time.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Util/MessageLayer.h"
#include "Util/PNRecordIO.h"
#include "bridge/NativeCodeKeychain.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/network/HttpClient.h"
#include "launch/LaunchFixture.h"
#include "model/GameCore.h"
#include "network/Server.h"
#include "network/ServerSettings.h"
#include "scene/SelfGameScene.h"
#include "scene/SignInScene.h"
#include "support/MessageBoards.h"
#include "support/TestHttpsServer.h"

extern "C" {
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass);
}

namespace signintest {

typedef std::vector<std::string> TextList;

inline std::string homeAnswer() {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/home/fixtures/sign_in.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class SignInTest : public LaunchTest {
protected:
    static constexpr const char* kRoute = "/page_route.php";
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        LaunchTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        httpsServer = std::make_unique<test_support::TestHttpsServer>();
        ASSERT_TRUE(ServerSettings::setGameServerBaseUrl(httpsServer->url("/")));
        ASSERT_TRUE(ServerSettings::setImageServerBaseUrl(httpsServer->url("/")));
        ServerSettings::setCaBundlePath(httpsServer->caBundlePath());
        ServerSettings::applyTo(engine::HttpClient::getInstance());
        // Sheets come from the app package.
        testsupport::HostRecord::answer("NativeCodeDownload.getSavePath", "");
        testsupport::HostRecord::answer("NativeCodeDownload.getItemSavePath", "");
        PNRecordIO::write("member_id", 77);
        dovunative::NativeCodeKeychain::saveData("c77", "member_code");
    }

    void TearDown() override {
        engine::Director::getInstance()->resetForTests();
        Server::sharedServer()->_observeReboot();
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        GameCore::releaseGameCore();
        ServerSettings::reloadFromEnvironment();
        httpsServer.reset();
        LaunchTest::TearDown();
    }

    static void picturesPresent(bool present = true) {
        testsupport::HostRecord::answer("NativeCodeDownload.existsFile", present ? "true" : "false");
        testsupport::HostRecord::answer("NativeCodeDownload.existsItemFile", present ? "true" : "false");
    }

    static void setOnline(bool online) {
        testsupport::HostRecord::answer("NativeCodeReachability.isOnline", online ? "true" : "false");
    }

    void answer(const std::string& page, const std::string& body) {
        httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json(body));
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) director()->mainLoop(kFrame);
    }
    static void seconds(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Steps frames until the condition holds; false after 20 s of real time.
    static bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            director()->mainLoop(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    SignInScene* signInScene() { return dynamic_cast<SignInScene*>(runningLayer()); }
    SelfGameScene* homeScene() { return dynamic_cast<SelfGameScene*>(runningLayer()); }

    // The pages the server received, in order.
    std::vector<std::string> pages() {
        std::vector<std::string> list;
        for (const auto& request : httpsServer->requests()) list.push_back(request.field("page"));
        return list;
    }
    std::size_t count(const std::string& page) {
        std::size_t n = 0;
        for (const std::string& p : pages()) n += p == page;
        return n;
    }
    // Steps frames until `n` requests of the page have come.
    bool waitForPage(const std::string& page, std::size_t n = 1) {
        return stepUntil([&] { return count(page) >= n; });
    }

    // The text of each open message board of the sign-in scene, oldest first.
    TextList boards() {
        SignInScene* scene = signInScene();
        return testsupport::boardTexts(scene ? scene->getMessageLayer() : nullptr);
    }

    // Presses OK on the newest board, once its opening has played.
    void pressOk() {
        seconds(0.5f);
        SignInScene* scene = signInScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(testsupport::tapNewestOk(scene->getMessageLayer()));
    }

    // The app goes to the background and comes back.
    void backAndForth() {
        Java_jp_dovu_engine_EngineRenderer_nativeOnPause(env(), nullptr);
        Java_jp_dovu_engine_EngineRenderer_nativeOnResume(env(), nullptr);
    }

    std::unique_ptr<test_support::TestHttpsServer> httpsServer;
};

}  // namespace signintest
