#pragma once
// Launches the game through the library's renderer entry, with the host stand-in in the embedded JVM, the
// repository's app package and an empty device. `relaunch` starts a new process on the same device: the engine
// and the application object go, the records and the host's keychain stay.

#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "bridge/GameApp.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/HostSurface.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/draw/ShaderCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SoundEngine.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/resources/UserDefault.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"

// The renderer's entries, as the host calls them.
extern "C" {
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeInit(JNIEnv*, jclass, jint, jint);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeRender(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesBegin(JNIEnv*, jclass, jint, jfloat, jfloat);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesMove(JNIEnv*, jclass, jint, jfloat, jfloat);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesEnd(JNIEnv*, jclass, jint, jfloat, jfloat);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeTouchesCancel(JNIEnv*, jclass, jint, jfloat, jfloat);
JNIEXPORT jboolean JNICALL Java_jp_dovu_engine_EngineRenderer_nativeKeyDown(JNIEnv*, jclass, jint);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeOnPause(JNIEnv*, jclass);
JNIEXPORT void JNICALL Java_jp_dovu_engine_EngineRenderer_nativeOnResume(JNIEnv*, jclass);
}

// The first child of the running scene, as the foreground handler sees it.
inline engine::Ref* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || scene->getChildrenCount() == 0) return nullptr;
    return scene->getChildren()->objectAtIndex(0);
}

class LaunchTest : public testsupport::JvmTest {
protected:
    explicit LaunchTest(testsupport::HostClassPath classPath = testsupport::HostClassPath::Complete)
        : JvmTest(classPath) {}

    void SetUp() override {
        JvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "coralune-launch-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        _writable = std::string(buffer.data()) + "/";
        resetEngine();
        useDevice();
    }

    void TearDown() override {
        if (!_writable.empty()) {
            resetEngine();
            std::error_code ignored;
            std::filesystem::remove_all(_writable, ignored);
        }
        JvmTest::TearDown();
    }

    // The host creates its surface (the first time: the game launches), then renders the first frame, in which
    // the first scene starts.
    void launch(int width = 1280, int height = 800) {
        Java_jp_dovu_engine_EngineRenderer_nativeInit(env(), nullptr, width, height);
        Java_jp_dovu_engine_EngineRenderer_nativeRender(env(), nullptr);
    }

    void relaunch(int width = 1280, int height = 800) {
        resetEngine();
        useDevice();
        _callMark = testsupport::HostRecord::calls().size();
        launch(width, height);
    }

    // A fresh install: the records go (the keychain is the host's).
    void eraseRecords() {
        engine::UserDefault::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove(_writable + engine::UserDefault::fileName(), ignored);
    }

    static GameApp* app() { return GameApp::sharedApp(); }

    // The host calls since the last launch began (host settings and answers stay across relaunches).
    std::vector<testsupport::HostCallRecord> callsSinceLaunch() const {
        std::vector<testsupport::HostCallRecord> calls = testsupport::HostRecord::calls();
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(std::min(_callMark, calls.size())));
        return calls;
    }

    unsigned callsOf(const std::string& method) const {
        unsigned count = 0;
        for (const auto& call : callsSinceLaunch()) count += call.method == method;
        return count;
    }

    // Later calls of callsSinceLaunch start from here.
    void markCalls() { _callMark = testsupport::HostRecord::calls().size(); }

    const std::string& writable() const { return _writable; }

private:
    void useDevice() {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(std::string(REPO_SOURCE_DIR) + "/Resources/");
        files->setWritablePath(_writable);
    }

    static void resetEngine() {
        engine::Director::getInstance()->resetForTests();
        delete engine::Application::getInstance();
        engine::HostSurface::resetForTests();
        engine::ShaderCache::getInstance()->resetForTests();
        engine::DrawPrimitives::getInstance()->resetForTests();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::SoundEngine::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::AutoreleasePool::getInstance()->clear();
    }

    std::string _writable;
    std::size_t _callMark = 0;
};
