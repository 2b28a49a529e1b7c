#pragma once

#include "support/JsonAnswer.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <string>

#include "Util/PNAtlas.h"
#include "Util/ProgressBar.h"
#include "draw/DrawTestSupport.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/resources/SpriteFrameCache.h"
#include "model/AtlasManager.h"
#include "model/GameCore.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"
#include "network/JsonMap.h"

namespace labels_test {

using testsupport::answer;

// An empty engine with a digit strip and a gauge sheet made in the case's
// folder, and a new game core for every case.
class LabelsTest : public draw_test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        GameCore::releaseGameCore();
        // '/' and the ten digits, 8 × 12 each.
        draw_test::writePng(dir.file("digits.png"), 88, 12);
        draw_test::writePng(dir.file("gauge.png"), 64, 16);
        draw_test::writeSheet(dir.file("gauge.plist"), "gauge.png",
                              {{"gauge_frame.png", engine::Rect(0, 0, 64, 8), engine::Size(64, 8), engine::Vec2()},
                               {"gauge_bar.png", engine::Rect(0, 8, 64, 8), engine::Size(64, 8), engine::Vec2()}});
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir.file("gauge.plist")));
    }
    void TearDown() override {
        GameCore::releaseGameCore();
        DrawTest::TearDown();
    }

    GameCore* core() { return GameCore::sharedGameCore(); }
    AtlasManager* atlases() { return core()->getAtlasManager(); }
    Player* player() { return core()->getPlayer(); }

    // A label of the type's text format, showing "-" until a refresh.
    engine::LabelAtlas* label(PNAtlas::PNATLAS_TYPE type) {
        engine::LabelAtlas* made = engine::LabelAtlas::create("-", dir.file("digits.png"), 8, 12, '/');
        EXPECT_NE(made, nullptr);
        if (made) made->setTag(type);
        return made;
    }
    ProgressBar* gauge() {
        ProgressBar* made = ProgressBar::create("gauge_frame.png", "gauge_bar.png", "", engine::Vec2(32, 4));
        EXPECT_NE(made, nullptr);
        return made;
    }
};

}  // namespace labels_test
