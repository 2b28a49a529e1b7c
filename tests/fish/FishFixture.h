#pragma once
// An empty engine reading the repository's app package with HD art (the fish
// sheets included), a fresh sheet manager, and a sheet of the fish window's,
// gauges' and sparkle's frames in the temporary folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "draw/DrawTestSupport.h"
#include "engine/Random.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/Fish.h"
#include "fish/FishSpriteFrameManager.h"
#include "support/FrameSteps.h"

namespace fishtest {

// The frames that the screens around the fish load before they show it.
inline const std::vector<std::string>& windowFrames() {
    static const std::vector<std::string> names = {
        "effect_fish_window.png", "effect_fish_window_rare.png", "effect_fish_window_srare.png",
        "btn_lock_on.png", "btn_lock_off.png", "txt_fish_window_rare.png", "txt_fish_window_srare.png",
        "gauge_bg.png", "gauge_blue.png", "gauge_yellow.png", "gauge_line.png", "gauge_food_bg.png",
        "gauge_food_bar.png", "gauge_food_line.png", "grow_max.png", "grow_ato.png", "grow_hour.png",
        "grow_minute.png", "kira_s_0.png", "kira_s_1.png", "kira_s_2.png", "kira_m_0.png", "kira_m_1.png",
        "kira_m_2.png", "kira_l_0.png", "kira_l_1.png", "kira_l_2.png", "fish_icon_clownfish.png",
        "fish_icon_clownfish_r.png", "fish_icon_clownfish_sr.png", "fish_icon_clownfish_g.png",
        "fish_clownfish.png", "fish_clownfish_g.png", "fish_icon_akakukuri_r.png", "fish_icon_akakukuri_sr.png",
        "fish_akakukuri.png",
    };
    return names;
}

class FishTest : public draw_test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        FishSpriteFrameManager::sharedInstance()->reset();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({dir.path(), "images", "images/common", "images/common/hd",
                               "images/common/hd/atlas", "images/common/hd/fish"});
        files->purgeCachedEntries();
        engine::Random::seed(7);
    }
    void TearDown() override {
        test_support::stepFrame();
        FishSpriteFrameManager::sharedInstance()->reset();
        engine::Random::reset();
        engine::FileUtils::destroyInstance();
        DrawTest::TearDown();
    }

    // The board picture and a sheet of every window frame, each with a
    // rectangle of its own.
    void loadWindowFrames() {
        draw_test::writePng(dir.file("bg_fish_window.png"), 500, 300);
        draw_test::writePng(dir.file("fish_window_parts.png"), 1024, 64);
        std::vector<draw_test::SheetFrame> frames;
        float x = 0;
        for (const std::string& name : windowFrames()) {
            frames.push_back({name, engine::Rect(x, 0, 24, 20), engine::Size(24, 20), {}});
            x += 26;
        }
        draw_test::writeSheet(dir.file("fish_window_parts.plist"), "fish_window_parts.png", frames);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            dir.file("fish_window_parts.plist")));
    }

public:
    static engine::SpriteFrame* frame(const std::string& name) {
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    // The children of the node that show the frame.
    static std::vector<engine::Sprite*> showing(engine::Node* parent, const std::string& name) {
        std::vector<engine::Sprite*> found;
        engine::SpriteFrame* wanted = frame(name);
        if (!wanted || !parent) return found;
        for (engine::Ref* child : *parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->isFrameDisplayed(wanted)) found.push_back(sprite);
        }
        return found;
    }
};

}  // namespace fishtest
