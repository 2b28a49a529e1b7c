#pragma once
// The game core against the host stand-in and the local HTTPS server: a
// showing scene that writes every call of the core into the test's log,
// and the sign-in answer of a whole account.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/CommandsFixture.h"
#include "model/EventManager.h"
#include "model/GameCoreDelegate.h"
#include "model/Player.h"
#include "scene/OtherPlayerGameScene.h"
#include "support/JsonAnswer.h"

namespace coretest {

// Every call of the core becomes one line of the log: "scene.startLevelup",
// "scene.board:gold=350", "scene.cap:water_cap_3.png" and so on. Level-up
// boards are kept whole.
template <typename Base = GameCoreDelegate>
class RecordingGameScene : public Base {
public:
    bool delegate_executeEventByLoginBonus() override { return note("login"); }
    bool delegate_executeEventByDailyPickupEvent(DailyPickupEvent*) override { return note("pickup"); }
    bool delegate_executeEventByAchievement(int id) override { return note("achievement:" + std::to_string(id)); }
    bool delegate_executeEventByDaily(int id) override { return note("daily:" + std::to_string(id)); }
    bool delegate_executeEventByFavoriteRankIn(int, int, int, int) override { return note("rank"); }
    void delegate_showMessage(const std::string& text, int kind) override {
        note("message:" + std::to_string(kind) + ":" + text);
    }
    void delegate_showConfirmMessage(const std::string& text, engine::Ref*, engine::SEL_CallFuncO,
                                     engine::SEL_CallFuncO, engine::Ref*) override {
        note("confirm:" + text);
    }
    void delegate_showPushMessage(PushEvent*) override { note("push"); }
    bool delegate_executeEventByInfoEvent(InfoEvent*) override { return note("info"); }
    void delegate_startLevelup() override { note("startLevelup"); }
    void delegate_showLevelupBoard(const JsonMap& response) override {
        boards.push_back(response);
        queuedAtBoard = GameCore::sharedGameCore()->getEventManager()->getEvents()->count();
        freeCoinsAtBoard = GameCore::sharedGameCore()->getPlayer()->getSystemGold();
        int gold = 0;
        note("board:gold=" + (readJsonInt(response, "gold", gold) ? std::to_string(gold) : std::string("none")));
    }
    void delegate_addBornFish(const JsonMap&) override { note("addBornFish"); }
    void delegate_successTweet() override { note("successTweet"); }
    void delegate_sendNewFish(Fish*) override { note("sendNewFish"); }
    void delegate_capWaterBox(const std::string& fileName) override { note("cap:" + fileName); }
    void delegate_reloadCap(int waterBoxId) override { note("reloadCap:" + std::to_string(waterBoxId)); }

    CallLog* log = nullptr;
    std::vector<JsonMap> boards;
    // Events waiting when the last board was shown.
    unsigned queuedAtBoard = 0;
    // The player's free coins then.
    int freeCoinsAtBoard = 0;

private:
    bool note(const std::string& line) {
        if (log) log->push_back("scene." + line);
        return true;
    }
};

// The visit scene as the engine makes it, recording like the scene above.
class RecordingVisitScene : public RecordingGameScene<OtherPlayerGameScene> {
public:
    ENGINE_CREATE_FUNC(RecordingVisitScene)
};

// An answer kept under tests/core/fixtures.
inline JsonMap fixture(const std::string& name) {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/core/fixtures/" + name);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return testsupport::answer(text.str());
}

class CoreTest : public commandtest::CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        scene.log = &log;
        core = GameCore::sharedGameCore();
        core->setDelegate(&scene);
    }

    void TearDown() override {
        if (GameCore* existing = GameCore::existingGameCore()) existing->clearDelegate(&scene);
        CommandTest::TearDown();
    }

    // The host calls of one method, each as its arguments joined by ",".
    static std::vector<std::string> hostCalls(const std::string& method) {
        std::vector<std::string> calls;
        for (const auto& call : testsupport::HostRecord::calls()) {
            if (call.method != method) continue;
            std::string joined;
            for (const std::string& argument : call.arguments) joined += (joined.empty() ? "" : ",") + argument;
            calls.push_back(joined);
        }
        return calls;
    }

    RecordingGameScene<> scene;
    GameCore* core = nullptr;
};

}  // namespace coretest
