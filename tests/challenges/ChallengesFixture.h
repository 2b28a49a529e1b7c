#pragma once
// The challenge lists, panel and pop-ups on the real engine: a running scene
// on a 1136 × 640 HD design reading the repository's app package, records in
// the host's data folder, the host stand-in in the embedded JVM, and the
// local HTTPS server for the reward claim. The game core's scene records what
// it is asked to show.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/GameApp.h"
#include "bridge/LaunchLayout.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/ShaderCache.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "server/ServerFixture.h"
#include "support/EmbeddedJvm.h"
#include "support/HostRecord.h"
#include "support/QuietGameScene.h"
#include "Util/WindowUtility.h"

namespace challenges_test {

// An application object of the chosen language, as the launch makes it.
class TestApp : public GameApp {
public:
    explicit TestApp(bool japanese) { _appJapanese = japanese; }
};

// The scene as the game core sees it: what it was asked to show.
class ShowingScene : public testsupport::QuietGameScene<> {
public:
    explicit ShowingScene(CallLog& log) : _log(log) {}
    void delegate_showMessage(const std::string& text, int) override { _log.push_back("message:" + text); }
    void delegate_showLevelupBoard(const JsonMap&) override { _log.push_back("levelupBoard"); }

private:
    CallLog& _log;
};

class ChallengesTest : public ServerTest {
protected:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;

    void SetUp() override { setUpIn(false); }

    void setUpIn(bool japanese) {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        app = std::make_unique<TestApp>(japanese);
        resetEngine();
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("challenges");
        view->setFrameSize(kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        WindowUtility::calculateDisplayScale(kWidth, kHeight);
        engine::UserDefault::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        const std::string writable = testsupport::EmbeddedJvm::dataDirectory() + "/writable/";
        std::filesystem::create_directories(writable);
        files->setWritablePath(writable);
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths(LaunchLayout::searchPathsFor(japanese, true));
        files->purgeCachedEntries();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist"));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_event.plist"));
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->drawScene();
        GameCore::sharedGameCore()->setDelegate(&showing);
        setOnline(true);
    }

    void TearDown() override {
        if (GameCore* core = GameCore::existingGameCore()) core->setDelegate(nullptr);
        resetEngine();
        engine::UserDefault::destroyInstance();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        app.reset();
        ServerTest::TearDown();
    }

    static Player* player() { return GameCore::sharedGameCore()->getPlayer(); }

    // Frames of `dt` seconds through the director: actions, timers, the autorelease pool.
    void stepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
    }
    void stepSeconds(float seconds) { stepFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    // A tap at the centre of a node, in world coordinates.
    void tapOn(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        touches()->tap(centre.x, centre.y);
    }

    // The screen as the renderer draws it, written as a PNG beside the test's records.
    bool render(const std::string& fileName) {
        engine::RenderTexture* texture = engine::RenderTexture::create(static_cast<int>(kWidth), static_cast<int>(kHeight));
        if (!texture) return false;
        texture->beginWithClear(0.1f, 0.3f, 0.5f, 1.f);
        scene->visit();
        texture->end();
        const bool saved = texture->saveToFile(fileName);
        if (const char* keep = std::getenv("CHALLENGES_PICTURES")) {
            std::filesystem::copy_file(engine::FileUtils::getInstance()->getWritablePath() + fileName,
                                       std::string(keep) + "/" + fileName,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return saved;
    }

    static int hostCallsOf(const std::string& method) {
        int count = 0;
        for (const testsupport::HostCallRecord& call : testsupport::HostRecord::calls()) count += call.method == method;
        return count;
    }

    std::unique_ptr<TestApp> app;
    ShowingScene showing{log};
    engine::Scene* scene = nullptr;

private:
    static void resetEngine() {
        engine::Director::getInstance()->resetForTests();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::ShaderCache::getInstance()->resetForTests();
    }
};

}  // namespace challenges_test
