#pragma once
// Screens on the real engine with the app package's own art: a fresh engine,
// an HD window of the design size, the launch's search paths over
// Resources/ for the chosen language, a running scene, and the director's
// frames, taps and pictures. Suites that include this link the game library.

#include "support/NodeTouch.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridge/LaunchLayout.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "support/DesignWindow.h"
#include "support/HostRecord.h"
#include "support/LanguageTestApp.h"

namespace testsupport {

class PackageScreen {
public:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;

    // `firstPaths` lie before the package's folders on the search path.
    void start(const std::string& writable, bool japanese, const std::vector<std::string>& firstPaths = {}) {
        resetEngineForScreens();
        showDesignWindow("package screens", kWidth, kHeight);
        engine::Director* director = engine::Director::getInstance();
        director->setProjection(engine::Projection::_2D);
        engine::UserDefault::destroyInstance();
        useLanguage(japanese, firstPaths);
        engine::FileUtils::getInstance()->setWritablePath(writable);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->drawScene();
    }

    // The app language and the package's folders for it.
    void useLanguage(bool japanese, const std::vector<std::string>& firstPaths = {}) {
        app = std::make_unique<LanguageTestApp>(japanese);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        std::vector<std::string> paths = firstPaths;
        for (const std::string& path : LaunchLayout::searchPathsFor(japanese, true)) paths.push_back(path);
        files->setSearchPaths(paths);
        files->purgeCachedEntries();
    }

    void stop() {
        resetEngineForScreens();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        app.reset();
    }

    // Frames of `dt` seconds through the director: actions, timers, the autorelease pool.
    static void stepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    // A tap at the centre of a node as it is drawn.
    static void tapOn(const engine::Node* node) { testsupport::tapOn(node); }

    static bool showsFrame(const engine::Node* node, const std::string& frameName) {
        return testsupport::showsFrame(node, frameName);
    }

    static bool frameLoaded(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name) != nullptr;
    }

    static bool textureCached(const std::string& picture) {
        return engine::TextureCache::getInstance()->textureForKey(picture) != nullptr;
    }

    // The host calls of one method, oldest first.
    static std::vector<HostCallRecord> hostCalls(const std::string& method) {
        std::vector<HostCallRecord> found;
        for (const HostCallRecord& call : HostRecord::calls()) {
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

    engine::Scene* scene = nullptr;
    std::unique_ptr<LanguageTestApp> app;
};

}  // namespace testsupport
