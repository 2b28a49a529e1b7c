#pragma once
// The friend fixture on a running scene of the real engine: the repository's
// English HD art, the always-loaded sheet and the friend sheet in the frame
// cache, frames stepped through the director and taps through the dispatcher.

#include <filesystem>
#include <string>

#include "FriendsFixture.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"

namespace friendstest {

class FriendScreenTest : public FriendsTest {
protected:
    static constexpr float kWidth = 1136.f;
    static constexpr float kHeight = 640.f;

    void SetUp() override {
        FriendsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        testsupport::HostRecord::answer("NativeCodeLauncher.isSettingJapanese", "false");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({"images", "images/en/hd", "images/common", "images/common/hd",
                               "images/common/hd/atlas", "fonts"});
        files->purgeCachedEntries();
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_common.plist"));
        // The home scene keeps the units of the sign-in times loaded.
        ASSERT_TRUE(frames->addSpriteFramesWithFile("sheet_image_4444_02.plist"));
        stage = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(stage);
        frame();
    }

    void TearDown() override {
        engine::Director* director = engine::Director::getInstance();
        if (stage) {
            stage->removeAllChildrenWithCleanup(true);
            director->end();
            frame();
        }
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        FriendsTest::TearDown();
    }

    // Frames of `dt` seconds through the director.
    void frame(int count = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(dt);
    }

    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    void tapOn(const engine::Node* node) {
        const engine::Vec2 centre = centreOf(node);
        touches()->tap(centre.x, centre.y);
        frame();
    }

    // Whether the sprite shows that frame of the cache.
    static bool shows(const engine::Sprite* sprite, const std::string& frameName) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }

    // The scene as the renderer draws it, kept under the temporary folder's
    // "coralune-friend-pictures" to be looked at.
    std::string renderScene(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "coralune-friend-pictures";
        std::filesystem::create_directories(folder);
        engine::RenderTexture* target = engine::RenderTexture::create(static_cast<int>(kWidth), static_cast<int>(kHeight));
        target->beginWithClear(0.f, 0.f, 0.f, 1.f);
        stage->visit();
        target->end();
        EXPECT_TRUE(target->saveToFile(name)) << name;
        const std::string written = engine::FileUtils::getInstance()->getWritablePath() + name;
        const std::string kept = (folder / name).string();
        std::filesystem::copy_file(written, kept, std::filesystem::copy_options::overwrite_existing);
        return kept;
    }

    engine::Scene* stage = nullptr;
};

}  // namespace friendstest
