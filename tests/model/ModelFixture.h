/*
 * Gives the model tests a known starting state: a fresh game core, a fixed display size and the
 * app's own pictures. A test gets the core through the fixture and may hand it the recording scene
 * as delegate, then read what the core asked that scene to do.
 */
#pragma once

#include "support/JsonAnswer.h"
#include "support/QuietGameScene.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <string>
#include <utility>
#include <vector>

#include "Util/WindowUtility.h"
#include "draw/DrawTestSupport.h"
#include "engine/resources/FileUtils.h"
#include "model/GameCore.h"
#include "model/GameCoreDelegate.h"
#include "network/JsonMap.h"

namespace modeltest {

using testsupport::answer;

// The showing scene as the game core sees it.
class RecordingScene : public testsupport::QuietGameScene<> {
public:
    // Keeps the messages in call order, so a test can check their sequence too.
    void delegate_showMessage(const std::string& text, int kind) override { messages.push_back({text, kind}); }
    void delegate_startLevelup() override { ++levelupsStarted; }
    int levelupsStarted = 0;
    std::vector<std::pair<std::string, int>> messages;
};

// An empty engine reading the repository's app package with HD art, and a
// new game core for every case.
class ModelTest : public draw_test::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Drops a core left from earlier, so the next request starts without its state.
        GameCore::releaseGameCore();
        WindowUtility::calculateDisplayScale(1136.f, 640.f);
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/atlas"});
        // Lookups remembered under earlier paths would otherwise still be used.
        files->purgeCachedEntries();
    }
    // Undoes the setup, with the base teardown last because the base was set up first.
    void TearDown() override {
        GameCore::releaseGameCore();
        WindowUtility::calculateDisplayScale(960.f, 640.f);
        engine::FileUtils::destroyInstance();
        DrawTest::TearDown();
    }

    GameCore* core() { return GameCore::sharedGameCore(); }
};

}  // namespace modeltest
