#pragma once
// The account commands against the local HTTPS server and the host stand-in.
// Builds on the server suite's fixture; adds the model and host states these
// commands read, and a fresh process for every test: the push-token holder
// and the sign-in flag live for the whole process, as on the phone.

#include <spawn.h>
#include <sys/wait.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridge/NativeCodeKeychain.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/String.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/UserDefault.h"
#include "item/Item.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/DeviceCore.h"
#include "Util/PNRecordIO.h"
#include "Util/WindowUtility.h"
#include "server/ServerFixture.h"
#include "support/DesignWindow.h"

extern char** environ;

namespace accounttest {

// An item as a species class makes it: its type and a sprite.
class PlacedItem : public Item {
public:
    PlacedItem(int itemType, float x, float y, float z, bool flipped, int scaleType) {
        _itemType = itemType;
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setPosition(x, y);
        sprite->setVertexZ(z);
        sprite->setFlipX(flipped);
        setSprite(sprite);
        setScaleType(scaleType);
    }
    void startItemAnimation() override {}
};

// One command as its caller sends it.
struct Command {
    const char* page;
    std::function<bool(Server*, RecordingTarget*)> send;
};

inline std::vector<Command> allCommands() {
    return {
        {"check_online",
         [](Server* s, RecordingTarget* t) {
             return s->checkOnline(t, jsonhandler_sel(RecordingTarget::onSuccess),
                                   errorhandler_sel(RecordingTarget::onError));
         }},
        {"sign_up", [](Server* s, RecordingTarget* t) { return s->signUp(t, jsonhandler_sel(RecordingTarget::onSuccess)); }},
        {"sign_in",
         [](Server* s, RecordingTarget* t) {
             return s->signIn(t, jsonhandler_sel(RecordingTarget::onSuccess), errorhandler_sel(RecordingTarget::onError));
         }},
        {"sign_restore",
         [](Server* s, RecordingTarget* t) {
             return s->signRestore(engine::String::create("AB12CD34"), engine::String::create("pass/w0rd"), t,
                                   jsonhandler_sel(RecordingTarget::onSuccess));
         }},
        {"reload",
         [](Server* s, RecordingTarget* t) {
             return s->reload(t, jsonhandler_sel(RecordingTarget::onSuccess), errorhandler_sel(RecordingTarget::onError),
                              requesthandler_sel(RecordingTarget::onOffline));
         }},
        {"push_reload",
         [](Server* s, RecordingTarget* t) { return s->pushReload(t, jsonhandler_sel(RecordingTarget::onSuccess)); }},
        {"finish_tutorial",
         [](Server* s, RecordingTarget* t) {
             return s->finishTutorial(t, jsonhandler_sel(RecordingTarget::onSuccess),
                                      errorhandler_sel(RecordingTarget::onError),
                                      requesthandler_sel(RecordingTarget::onOffline));
         }},
        {"rename",
         [](Server* s, RecordingTarget* t) { return s->reName("Umi & Sora", t, jsonhandler_sel(RecordingTarget::onSuccess)); }},
        {"update_push_token",
         [](Server* s, RecordingTarget*) { return s->updatePushToken(engine::String::create("tok:abc")); }},
        {"togle_token_enable",
         [](Server* s, RecordingTarget* t) { return s->toggleTokenEnable(t, jsonhandler_sel(RecordingTarget::onSuccess)); }},
    };
}

class AccountTest : public ServerTest {
protected:
    void SetUp() override {
        // State that lives for the process must start fresh: a test that
        // finds it used runs again alone in a new process.
        if (Server::sharedServer()->getRequestedLaunching() || DeviceCore::sharedDeviceCore()->getPushToken()) {
            ASSERT_EQ(runAlone(), 0) << "failed when run alone";
            GTEST_SKIP() << "run alone in a new process, and passed";
        }
        ServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(testsupport::EmbeddedJvm::dataDirectory() + "/writable");
        setWindow(1136, 640);
    }

    void TearDown() override {
        engine::UserDefault::destroyInstance();
        ServerTest::TearDown();
    }

    static int runAlone() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string executable = "/proc/self/exe";
        std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
        char* argv[] = {executable.data(), filter.data(), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, executable.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
        int status = 0;
        if (waitpid(child, &status, 0) != child) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The design window and the layout scale that the launch would set.
    static void setWindow(float width, float height) {
        testsupport::showDesignWindow("account", width, height);
    }

    static void signedInPlayer(int id, const std::string& code, const std::string& name = "") {
        Player* player = GameCore::sharedGameCore()->getPlayer();
        player->setId(id);
        player->setCode(code);
        player->setName(name);
    }

    static void setJapanese(bool japanese) {
        testsupport::HostRecord::answer("NativeCodeLauncher.isSettingJapanese", japanese ? "true" : "false");
    }

    static void storeAccountSecret(const std::string& secret) {
        dovunative::NativeCodeKeychain::saveData(secret, "v51293");
    }

    static void storeLikeHistoryId(int id) {
        PNRecordIO::write(engine::String::create("history_latest_id"), id);
    }

    // The own aquariums of a set-up answer with the given ids; the first is current.
    static WaterBox* setUpAquariums(std::initializer_list<int> ids) {
        JsonMap answer;
        int index = 0;
        for (int id : ids) {
            picojson::object waterBox;
            waterBox["w_i"] = picojson::value(static_cast<double>(id));
            answer["waterbox_" + std::to_string(index++)] = picojson::value(waterBox);
        }
        GameCore::sharedGameCore()->initSetUp(answer);
        return GameCore::sharedGameCore()->getWaterBoxManager()->getCurrentWaterBox();
    }

    // Every command answers success unless told otherwise.
    void answerAll(const std::string& body = "{\"exception\":0}") {
        httpsServer->answer(kRoute, test_support::ServerAnswer::json(body));
    }

    // Steps frames, so that the queue moves on, until the server has
    // received `count` requests.
    void waitForRequests(std::size_t count) {
        ASSERT_TRUE(test_support::stepFramesUntil([&] { return httpsServer->waitForRequests(count, 1) >= count; }))
            << "requests so far: " << httpsServer->requests().size();
    }

    // The bodies the server received, in order, once `count` have come.
    std::vector<std::string> receivedBodies(std::size_t count) {
        waitForRequests(count);
        std::vector<std::string> bodies;
        for (const auto& request : httpsServer->requests()) bodies.push_back(request.body);
        return bodies;
    }

    std::vector<std::string> receivedPages() {
        std::vector<std::string> pages;
        for (const auto& request : httpsServer->requests()) pages.push_back(request.field("page"));
        return pages;
    }
};

}  // namespace accounttest
