#pragma once
// The start-up scenes on the real engine: a 1136 × 640 HD design, the
// repository's app package (with stand-in art where it ships none yet), the
// host stand-in in the embedded JVM, and the local HTTPS server as both the
// game server and the image server. Scenes run by director frames and are
// touched through the dispatcher where their controls are drawn.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "StandInArt.h"
#include "Util/AppToolBox.h"
#include "Util/Language.h"
#include "Util/MenuButton.h"
#include "Util/MessageLayer.h"
#include "Util/WindowUtility.h"
#include "bridge/LaunchLayout.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/LabelTTF.h"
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
#include "network/ResourceManager.h"
#include "network/Server.h"
#include "network/ServerSettings.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"
#include "support/LanguageTestApp.h"
#include "support/TempDirectory.h"
#include "support/TestHttpsServer.h"

namespace signuptest {

class StartUpTest : public testsupport::JvmTest {
protected:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;
    static constexpr const char* kRoute = "/page_route.php";

    void SetUp() override {
        JvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        _folder = testsupport::makeTempDirectory("coralune-signup");
        ASSERT_FALSE(_folder.empty());
        const std::string art = _folder + "/art";
        std::filesystem::create_directories(art);
        ASSERT_TRUE(writeStartUpStandInArt(art));

        resetEngine();
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("start-up tests");
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        WindowUtility::calculateDisplayScale(kWidth, kHeight);

        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(_folder + "/writable");
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        // The launch's own paths for English texts and HD art.
        std::vector<std::string> searchPaths = LaunchLayout::searchPathsFor(false, true);
        if (withStandInArt()) searchPaths.push_back(art);
        files->setSearchPaths(searchPaths);
        files->purgeCachedEntries();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist"));

        httpsServer = std::make_unique<test_support::TestHttpsServer>();
        ASSERT_TRUE(ServerSettings::setGameServerBaseUrl(httpsServer->url("/")));
        ASSERT_TRUE(ServerSettings::setImageServerBaseUrl(httpsServer->url("/")));
        ServerSettings::setCaBundlePath(httpsServer->caBundlePath());
        ServerSettings::applyTo(engine::HttpClient::getInstance());
        GameCore::releaseGameCore();
        AppToolBox::saveIsHD(true);
        ResourceManager::shared()->setDownloadNo(0);
    }

    void TearDown() override {
        if (!_folder.empty()) {
            resetEngine();
            Server* server = Server::sharedServer();
            server->setDelegate(nullptr);
            server->_observeReboot();
            ResourceManager::shared()->setDelegate(nullptr);
            ResourceManager::shared()->setDownloadNo(0);
            engine::HttpClient::destroyInstance();
            engine::AutoreleasePool::getInstance()->clear();
            GameCore::releaseGameCore();
            ServerSettings::reloadFromEnvironment();
            httpsServer.reset();
            app.reset();
            engine::UserDefault::destroyInstance();
            engine::FileUtils::destroyInstance();
            WindowUtility::calculateDisplayScale(960.f, 640.f);
            std::error_code ignored;
            std::filesystem::remove_all(_folder, ignored);
        }
        JvmTest::TearDown();
    }

    // Whether the stand-in sheets fill in what the package lacks.
    virtual bool withStandInArt() const { return true; }

    void useLanguage(bool japanese) {
        app.reset();
        app = std::make_unique<testsupport::LanguageTestApp>(japanese);
    }

    // Runs the scene as the first one, and its first frame.
    void run(engine::Scene* scene) {
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->runWithScene(scene);
        stepFrames(1);
    }

    // Frames of `dt` seconds through the director: actions, timers, answers, the autorelease pool.
    void stepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    // Steps frames until the condition holds; false after 20 s.
    bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // The first child of the running scene (not of a transition), as the launch and the host see it.
    template <typename Layer>
    static Layer* runningLayer() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<Layer*>(scene->getChildren()->objectAtIndex(0));
    }

    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    // A tap at the centre of a node as it is drawn, in world coordinates; a click is handled before it returns.
    static void pressOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        touches()->tap(centre.x, centre.y);
    }

    // The same, and a frame.
    void tapOn(const engine::Node* node) {
        pressOn(node);
        stepFrames(1);
    }

    // The texts of the message boards open now, oldest first, with line marks as the labels break them.
    static std::vector<std::string> shownMessages(MessageLayer* layer) {
        std::vector<std::string> texts;
        if (!layer || !layer->isVisible()) return texts;
        for (engine::Ref* board : *layer->getMessageBoards()) {
            for (engine::Ref* child : *static_cast<engine::Node*>(board)->getChildren()) {
                if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) texts.push_back(label->getString());
            }
        }
        return texts;
    }

    // A message as its board shows it.
    static std::string boardText(const std::string& message) {
        std::string text = message;
        std::replace(text.begin(), text.end(), '|', '\n');
        return text;
    }

    // Taps the OK of the newest message board and lets it close.
    void closeNewestMessage(MessageLayer* layer) {
        ASSERT_TRUE(layer && layer->getMessageBoards()->count() > 0);
        auto* board = static_cast<engine::Node*>(layer->getMessageBoards()->lastObject());
        stepFrames(10);  // the open animation
        tapOn(board->getChildByTag(0));
        stepFrames(10);
    }

    // The pages the game server received, in order.
    std::vector<std::string> receivedPages() {
        std::vector<std::string> pages;
        for (const auto& request : httpsServer->requests()) {
            if (request.path == kRoute) pages.push_back(request.field("page"));
        }
        return pages;
    }

    void answer(const std::string& page, const std::string& body) {
        httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json(body));
    }

    // The screen as the renderer draws it, written for looking at; false when it could not be drawn.
    bool renderPicture(const std::string& name, engine::Image* picture) {
        if (!engine::Director::getInstance()->renderPicture(picture)) return false;
        std::filesystem::create_directories(SIGNUP_PICTURE_DIR);
        return engine::saveImageFile(*picture, std::string(SIGNUP_PICTURE_DIR) + "/" + name + ".png");
    }

    // RGBA of a design point of a rendered picture (rows from the top).
    static std::vector<unsigned char> pixelAt(const engine::Image& picture, const engine::Vec2& point) {
        const int x = static_cast<int>(point.x);
        const int y = picture.getHeight() - 1 - static_cast<int>(point.y);
        const std::size_t at = (static_cast<std::size_t>(y) * picture.getWidth() + x) * 4;
        return {picture.getData()[at], picture.getData()[at + 1], picture.getData()[at + 2], picture.getData()[at + 3]};
    }

    static std::string text(int messageId) { return Language::lan(messageId); }

    std::unique_ptr<test_support::TestHttpsServer> httpsServer;
    std::unique_ptr<testsupport::LanguageTestApp> app;

private:
    static void resetEngine() {
        engine::Director::getInstance()->resetForTests();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::ShaderCache::getInstance()->resetForTests();
    }

    std::string _folder;
};

}  // namespace signuptest
