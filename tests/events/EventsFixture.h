#pragma once
// A fresh game core and an empty record store for every test, and a scene that writes down what the game core
// asked it to show.

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/String.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/UserDefault.h"
#include "model/Event.h"
#include "model/GameCore.h"
#include "model/GameCoreDelegate.h"
#include "support/QuietGameScene.h"
#include "model/TimeManager.h"

namespace eventstest {

// Each call becomes one line: "login", "pickup 1 help_event_happy2203.png", "achievement 5", "daily 2",
// "rank 2019 1 3 120", "message 0 text", "push friend text", "info".
class RecordingScene : public testsupport::QuietGameScene<> {
public:
    bool delegate_executeEventByLoginBonus() override { return shown("login"); }
    bool delegate_executeEventByDailyPickupEvent(DailyPickupEvent* event) override {
        return shown("pickup " + std::to_string(event->getNo()) + " " + event->getFileName());
    }
    bool delegate_executeEventByAchievement(int achievementId) override {
        return shown("achievement " + std::to_string(achievementId));
    }
    bool delegate_executeEventByDaily(int dailyId) override { return shown("daily " + std::to_string(dailyId)); }
    bool delegate_executeEventByFavoriteRankIn(int year, int month, int rank, int value) override {
        return shown("rank " + std::to_string(year) + " " + std::to_string(month) + " " + std::to_string(rank) + " " +
                     std::to_string(value));
    }
    void delegate_showMessage(const std::string& text, int kind) override {
        shown("message " + std::to_string(kind) + " " + text);
    }
    void delegate_showPushMessage(PushEvent* event) override {
        shown("push " + event->getKey()->getString() + " " + event->getMessage()->getString());
    }
    bool delegate_executeEventByInfoEvent(InfoEvent*) override { return shown("info"); }
    void delegate_startLevelup() override { shown("levelup"); }

    std::vector<std::string> calls;

private:
    bool shown(const std::string& line) {
        calls.push_back(line);
        return true;
    }
};

class GameCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        _directory = testsupport::makeTempDirectory("coralune-events");
        ASSERT_FALSE(_directory.empty());
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(_directory);
        GameCore::releaseGameCore();
        core = GameCore::sharedGameCore();
    }

    void TearDown() override {
        GameCore::releaseGameCore();
        engine::AutoreleasePool::getInstance()->clear();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        std::error_code ignored;
        std::filesystem::remove_all(_directory, ignored);
    }

    // The game clock reads `now` (the host's uptime is 0 here, no host runs).
    void setClock(int64_t now) {
        core->getTimeManager()->setTimeStamp(now);
        core->getTimeManager()->setUptime(0);
    }

    // The scene's pop-up of the running event closes, and the scene asks for the next one.
    void closeAndNext() {
        core->closeEvent();
        core->event();
    }

    GameCore* core = nullptr;
    RecordingScene scene;

private:
    std::string _directory;
};

}  // namespace eventstest
