#pragma once
// An empty engine with a running scene on a 1136 × 640 HD design, reading the
// repository's app package with the always-loaded sheet in the cache and
// writing records to a temporary folder; the host stand-in in the embedded
// JVM, and no game core.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "draw/DrawTestSupport.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/draw/ShaderCache.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "model/GameCore.h"
#include "support/DesignWindow.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"
#include "support/LanguageTestApp.h"

namespace dialog_test {

// The calls of a case, in order.
using CallLog = std::vector<std::string>;

// A touch handler standing behind the layer under test: it claims every
// touch that reaches it and logs it.
class TouchBehind : public engine::TargetedTouchDelegate {
public:
    explicit TouchBehind(CallLog& log, std::string name = "behind") : _log(log), _name(std::move(name)) {}
    bool onTouchBegan(engine::Touch*) override {
        _log.push_back(_name);
        return true;
    }

private:
    CallLog& _log;
    std::string _name;
};

using DialogTestApp = testsupport::LanguageTestApp;

class DialogTest : public testsupport::JvmTest {
protected:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;

    void SetUp() override {
        JvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        testsupport::resetEngineForScreens();
        engine::Director* director = engine::Director::getInstance();
        testsupport::showDesignWindow("dialog tests", kWidth, kHeight);

        engine::UserDefault::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(dir.path());
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/atlas"});
        files->purgeCachedEntries();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist"));

        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->drawScene();
        GameCore::releaseGameCore();
    }

    void TearDown() override {
        GameCore::releaseGameCore();
        testsupport::resetEngineForScreens();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        JvmTest::TearDown();
    }

    // Frames of `dt` seconds through the director: actions, timers, the autorelease pool.
    void stepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    engine::KeypadDispatcher* keys() { return engine::Director::getInstance()->getKeypadDispatcher(); }

    // A tap at the centre of a node, in world coordinates.
    void tapOn(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        touches()->tap(centre.x, centre.y);
    }

    // The host calls of one method so far.
    static int hostCallCount(const std::string& method) {
        int count = 0;
        for (const testsupport::HostCallRecord& call : testsupport::HostRecord::calls()) {
            if (call.method == method) ++count;
        }
        return count;
    }

    engine::Scene* scene = nullptr;
    draw_test::TempDir dir;
};

}  // namespace dialog_test
