#pragma once
// The settings screens on the real engine: a 1136 × 640 HD window with a
// running scene, the stand-in art first on the search path and the app
// package behind it, the host stand-in in the embedded JVM and the game
// server played by the local HTTPS server. A scene stand-in logs the
// messages the game core passes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SettingsArt.h"
#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/Sprite.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "model/GameCore.h"
#include "server/ServerFixture.h"
#include "support/DesignWindow.h"
#include "support/NodeTouch.h"
#include "support/QuietGameScene.h"

namespace settings_test {

// An application object of the chosen language, as the launch makes it.
class SettingsTestApp : public GameApp {
public:
    explicit SettingsTestApp(bool japanese) { _appJapanese = japanese; }
};

// The scene as the game core sees it: messages go into the log.
class MessageScene : public testsupport::QuietGameScene<> {
public:
    explicit MessageScene(CallLog& log) : _log(log) {}
    void delegate_showMessage(const std::string& text, int kind) override {
        _log.push_back("message:" + text + (kind == 0 ? "" : ":kind" + std::to_string(kind)));
    }

private:
    CallLog& _log;
};

class SettingsTest : public ServerTest {
protected:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;

    void SetUp() override {
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        testsupport::resetEngineForScreens();
        testsupport::showDesignWindow("settings tests", kWidth, kHeight);
        engine::Director* director = engine::Director::getInstance();
        director->setProjection(engine::Projection::_2D);

        engine::UserDefault::destroyInstance();
        writeSettingsArt(art.path());
        if (HasFatalFailure()) return;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({art.path(), "images", "images/common", "images/common/hd", "plists"});
        files->purgeCachedEntries();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist"));

        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->drawScene();
        GameCore::sharedGameCore()->setDelegate(&messages);
    }

    void TearDown() override {
        if (GameCore::existingGameCore()) GameCore::sharedGameCore()->setDelegate(nullptr);
        testsupport::resetEngineForScreens();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        ServerTest::TearDown();
    }

    // Frames of `dt` seconds through the director: actions, timers, the autorelease pool.
    void stepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    // A tap at the centre of a node, in world coordinates.
    void tapOn(const engine::Node* node) { testsupport::tapOn(node); }

    static bool showsFrame(const engine::Node* node, const std::string& frameName) {
        return testsupport::showsFrame(node, frameName);
    }

    // The host calls of one method, oldest first.
    static std::vector<testsupport::HostCallRecord> hostCalls(const std::string& method) {
        std::vector<testsupport::HostCallRecord> found;
        for (const testsupport::HostCallRecord& call : testsupport::HostRecord::calls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

    // The screen as it stands, saved as pictures/<name>.png beside the tests.
    static void savePicture(const std::string& name) {
        engine::Image image;
        ASSERT_TRUE(engine::Director::getInstance()->renderPicture(&image));
        std::filesystem::create_directories("pictures");
        ASSERT_TRUE(engine::saveImageFile(image, "pictures/" + name + ".png"));
    }

    draw_test::TempDir art;
    draw_test::TempDir writable;
    engine::Scene* scene = nullptr;
    MessageScene messages{log};
};

}  // namespace settings_test
