/*
 * Gives each UI case a fresh set of engine singletons, paths and pictures, and clears them again
 * afterwards. SetUp runs the base fixture first, points the file and settings singletons at the
 * temporary folder, then writes the pictures and loads the sheet made from them. The sound helpers
 * read and clear one shared request log, so a case sees what was recorded since the last clearing.
 */
#include "UiKitTestSupport.h"

#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/DrawPrimitives.h"
#include "engine/draw/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SoundEngine.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/UserDefault.h"

namespace uikit_test {

void UiKitTest::SetUp() {
    draw_test::DrawTest::SetUp();
    // The old instances go before the paths are set, so that settings and files of an earlier case
    // cannot be carried over.
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->setPackagePath(dir.path());
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    WindowUtility::calculateDisplayScale(960.f, 640.f);
    engine::DrawPrimitives::getInstance()->resetForTests();
    forgetPlayedEffects();

    draw_test::writePng(dir.file("button.png"), static_cast<int>(kButtonWidth), static_cast<int>(kButtonHeight));
    draw_test::writePng(dir.file("page.png"), 20, 20);
    draw_test::writePng(dir.file("bg.png"), 960, 640);
    draw_test::writePng(dir.file("ui.png"), 128, 256);
    // The two frames do not overlap in the 128 x 256 sheet: one takes rows 0 to 30, the other rows
    // 100 to 220.
    draw_test::writeSheet(dir.file("ui.plist"), "ui.png",
                          {{"button_frame.png", engine::Rect(0, 0, kFrameWidth, kFrameHeight),
                            engine::Size(kFrameWidth, kFrameHeight), engine::Vec2()},
                           {"bg_2.png", engine::Rect(0, 100, 128, 120), engine::Size(128, 120), engine::Vec2()}});
    // A fatal failure in SetUp keeps the test body from running without its frames.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("ui.plist")));
}

void UiKitTest::TearDown() {
    draw_test::DrawTest::TearDown();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::DrawPrimitives::getInstance()->resetForTests();
    // Puts back the layout factors, which a case may have changed, as the scroll view's SD case
    // does with 480 x 320.
    WindowUtility::calculateDisplayScale(960.f, 640.f);
    forgetPlayedEffects();
}

engine::TouchDispatcher* UiKitTest::touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

std::vector<std::string> UiKitTest::playedEffects() {
    std::vector<std::string> files;
    for (const auto& request : engine::SoundEngine::getInstance()->getRecordedRequests()) {
        if (request.request == engine::SoundEngine::Request::Play) files.push_back(request.file);
    }
    return files;
}

void UiKitTest::forgetPlayedEffects() { engine::SoundEngine::getInstance()->clearRecordedRequests(); }

void ClickLog::delegateClickedMenuButton(engine::Sprite* button) {
    // Both lists grow together, so the same index in each belongs to one click. The scale is
    // copied now because the button's animation changes it later.
    tags.push_back(button->getTag());
    scales.push_back(button->getScale());
}

}  // namespace uikit_test
