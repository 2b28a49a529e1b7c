#pragma once
// The home scene on the real engine, the host stand-in and the local HTTPS
// server: the model built from a fixture sign-in answer, the app package's
// pictures on the search paths, the scene run through the director's frames
// and touched through the dispatcher.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Util/MessageLayer.h"
#include "Util/PNRecordIO.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SoundEngine.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/ItemSpriteFrameManager.h"
#include "model/GameCore.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerSettings.h"
#include "scene/SelfGameScene.h"
#include "support/HostRecord.h"
#include "support/JsonAnswer.h"
#include "support/JvmTest.h"
#include "support/MessageBoards.h"
#include "support/TempDirectory.h"
#include "support/TestHttpsServer.h"

namespace hometest {

inline std::string fixtureText(const std::string& name) {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/home/fixtures/" + name);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

class HomeTest : public testsupport::JvmTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        JvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        resetEngine();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(std::string(REPO_SOURCE_DIR) + "/Resources/");
        files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/fish",
                               "images/common/hd/item"});
        writable = testsupport::makeTempDirectory("coralune-home");
        ASSERT_FALSE(writable.empty());
        files->setWritablePath(writable + "/");
        engine::GLView* view = engine::GLView::create("home");
        view->setFrameSize(960.f, 640.f);
        view->setDesignResolutionSize(960.f, 640.f, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_message.plist");
        engine::Random::seed(7);

        httpsServer = std::make_unique<test_support::TestHttpsServer>();
        ASSERT_TRUE(ServerSettings::setGameServerBaseUrl(httpsServer->url("/")));
        ServerSettings::setCaBundlePath(httpsServer->caBundlePath());
        setUptime(100);
        packagedPicturesOnly();
        GameCore::releaseGameCore();
    }

    void TearDown() override {
        engine::Director::getInstance()->resetForTests();
        if (Server* server = Server::sharedServer()) server->_observeReboot();
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        GameCore::releaseGameCore();
        resetEngine();
        ServerSettings::reloadFromEnvironment();
        httpsServer.reset();
        std::error_code ignored;
        if (!writable.empty()) std::filesystem::remove_all(writable, ignored);
        JvmTest::TearDown();
    }

    // The model of the fixture answer, as the sign-in hands it over.
    void signIn(const std::string& fixture = "sign_in.json") {
        SelfGameScene::loadSpriteFrameCache();
        GameCore::sharedGameCore()->initSetUp(testsupport::answer(fixtureText(fixture)));
    }

    // Builds the home scene and runs it; its entrance runs at the first frame.
    SelfGameScene* startHome() {
        engine::Scene* scene = SelfGameScene::scene();
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        director()->runWithScene(scene);
        frames(1);
        return dynamic_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
    }

    // The home scene of the fixture's sign-in with the English art (so the
    // boards and buttons have their pictures), no help picture of the first
    // start in the way, after its first half second.
    SelfGameScene* startSettledHome() {
        engine::FileUtils::getInstance()->setSearchPaths({"images/en/hd", "images", "images/common",
                                                          "images/common/hd", "images/common/hd/atlas",
                                                          "images/common/hd/fish", "images/common/hd/item"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1", "favorite_ranking_page", "gold_fish"}) {
            PNRecordIO::write(seen, 1);
        }
        signIn();
        SelfGameScene* home = startHome();
        if (home) frames(30);
        return home;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) director()->mainLoop(dt);
    }
    // Frames of a tenth of a second for `seconds`.
    static void seconds(float seconds) { frames(static_cast<int>(seconds * 10.f + 0.5f), 0.1f); }

    // No download directory: every sheet is the app package's.
    static void packagedPicturesOnly() {
        testsupport::HostRecord::answer("NativeCodeDownload.getSavePath", "");
        testsupport::HostRecord::answer("NativeCodeDownload.getItemSavePath", "");
    }

    // The image list's pictures all count as downloaded.
    static void picturesPresent() {
        testsupport::HostRecord::answer("NativeCodeDownload.existsFile", "true");
        testsupport::HostRecord::answer("NativeCodeDownload.existsItemFile", "true");
    }

    static void setUptime(int64_t seconds) {
        testsupport::HostRecord::answer("NativeCodeLauncher.getSystemUptime", std::to_string(seconds));
    }

    static WaterBox* currentWaterBox() {
        return GameCore::sharedGameCore()->getWaterBoxManager()->getCurrentWaterBox();
    }

    static engine::Layer* runningLayer() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<engine::Layer*>(scene->getChildren()->objectAtIndex(0));
    }

    static int hostCalls(const std::string& method) {
        int count = 0;
        for (const auto& call : testsupport::HostRecord::calls()) count += call.method == method;
        return count;
    }

    // Effects the sound player was asked to play, by file name.
    static int played(const std::string& effect) {
        int count = 0;
        for (const auto& request : engine::SoundEngine::getInstance()->getRecordedRequests()) {
            count += request.request == engine::SoundEngine::Request::Play && request.file == effect;
        }
        return count;
    }

    // Presses OK on the newest message board.
    static void pressOk(MessageLayer* layer) { ASSERT_TRUE(testsupport::tapNewestOk(layer)); }

    std::string writable;
    std::unique_ptr<test_support::TestHttpsServer> httpsServer;

private:
    static void resetEngine() {
        engine::Director::getInstance()->resetForTests();
        FishSpriteFrameManager::sharedInstance()->reset();
        ItemSpriteFrameManager::sharedInstance()->reset();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::SoundEngine::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
        engine::AutoreleasePool::getInstance()->clear();
    }
};

}  // namespace hometest
