#pragma once

#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "draw/DrawTestSupport.h"
#include "engine/resources/FileUtils.h"

// An empty engine reading the repository's app package with the search paths
// of one art size, as the launch sets them.
class WidgetsTest : public draw_test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        useArt(true);
    }
    void TearDown() override {
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::FileUtils::destroyInstance();
        DrawTest::TearDown();
    }

    // HD: a 1136 × 640 design size with the "hd" folders; SD: 568 × 320 with "sd".
    void useArt(bool hd) {
        WindowUtility::calculateDisplayScale(hd ? 1136.f : 568.f, hd ? 640.f : 320.f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        const std::string art = hd ? "hd" : "sd";
        files->setSearchPaths({"images", "images/common", "images/common/" + art,
                               "images/common/" + art + "/atlas"});
        files->purgeCachedEntries();
    }
};
