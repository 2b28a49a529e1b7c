/*
 * Gives each widget test a small generated sprite sheet, already loaded into the shared frame
 * cache, and a lookup by frame name.
 */
#pragma once

#include "WidgetsFixture.h"
#include "engine/resources/SpriteFrameCache.h"

// A sheet of the widget frames in the temporary folder.
class WidgetSheetTest : public WidgetsTest {
protected:
    // The base set-up comes first, since the engine and its search paths must be ready before the
    // sheet is loaded.
    void SetUp() override {
        WidgetsTest::SetUp();
        draw_test::writePng(dir.file("widgets.png"), 256, 64);
        // The tests hard-code results of these sizes, such as the bar's left edge at 200 - 80 / 2,
        // so change both together. The rectangles do not overlap and stay inside the 256 × 64
        // image.
        draw_test::writeSheet(dir.file("widgets.plist"), "widgets.png",
                              {
                                  {"gauge_frame.png", engine::Rect(0, 0, 100, 20), engine::Size(100, 20), {}},
                                  {"gauge_bar.png", engine::Rect(100, 0, 80, 12), engine::Size(80, 12), {}},
                                  {"gauge_cover.png", engine::Rect(0, 20, 100, 20), engine::Size(100, 20), {}},
                                  {"box.png", engine::Rect(180, 0, 30, 30), engine::Size(30, 30), {}},
                                  {"check.png", engine::Rect(210, 0, 20, 20), engine::Size(20, 20), {}},
                                  {"lock_on.png", engine::Rect(100, 20, 16, 18), engine::Size(16, 18), {}},
                                  {"lock_off.png", engine::Rect(116, 20, 14, 18), engine::Size(14, 18), {}},
                              });
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("widgets.plist")));
    }

    engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }
};
