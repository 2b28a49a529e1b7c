#pragma once
// The client library end to end against the local game server and image
// server: the real server client, HTTP client, host bridge (through the
// embedded JVM) and game model, on a fresh data folder and a fixed clock.
// A `Session` plays the part of the scenes and screens: it sends a command
// through the server client and writes its answer into the model the way
// the command's caller does.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Util/WindowUtility.h"
#include "bridge/KeychainEntries.h"
#include "bridge/NativeCodeKeychain.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/network/HttpClient.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/UserDefault.h"
#include "fish/Fish.h"
#include "fish/FishSpriteFrameManager.h"
#include "item/Item.h"
#include "item/ItemFactory.h"
#include "item/ItemSpriteFrameManager.h"
#include "model/GameCore.h"
#include "model/InfoHolder.h"
#include "model/InfoRow.h"
#include "model/VisitRow.h"
#include "model/Player.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "network/Server.h"
#include "network/ServerSettings.h"
#include "server/ServerFixture.h"
#include "support/EmbeddedJvm.h"
#include "support/DesignWindow.h"
#include "support/FrameSteps.h"
#include "support/HostRecord.h"
#include "support/JvmTest.h"
#include "support/TempDirectory.h"

#include "e2e/LocalServers.h"

namespace e2etest {

// 2026-01-01 00:00 UTC: the servers' fixed clock at the start of every test.
constexpr int64_t kStartClock = 1767225600;
constexpr int64_t kStartUptime = 1000;

// What one account needs to sign in again on this device.
struct Account {
    int id = 0;
    std::string code;
    std::string secret;
    std::string friendCode;
};

// The caller of the commands: its handlers write the answers into the model
// as the scenes do, and count what happened.
class Session : public engine::Ref {
public:
    // Sign-up, sign-in and restore: the secret goes to the keychain and the
    // answer fills a fresh game model.
    void onPlayerData(JsonMap answer) {
        std::string secret;
        if (readJsonString(answer, "s_code", secret)) {
            dovunative::NativeCodeKeychain::saveData(secret, KeychainEntries::kAccountSecret);
        }
        GameCore::sharedGameCore()->initSetUp(answer);
        succeeded(answer);
    }
    // A purchase or birth: the money, then the fish records of the current aquarium.
    void onFish(JsonMap answer) {
        GameCore::sharedGameCore()->getPlayer()->save(answer);
        engine::Array* fish = currentWaterBox()->convertFish(answer);
        fish->retain();
        if (made) made->release();
        made = fish;
        succeeded(answer);
    }
    void onItems(JsonMap answer) {
        GameCore::sharedGameCore()->getPlayer()->save(answer);
        WaterBox* waterBox = currentWaterBox();
        engine::Array* items = ItemFactory::createRowset(waterBox->getWaterBoxId(), answer);
        for (engine::Ref* item : *items) waterBox->addItem(static_cast<Item*>(item));
        succeeded(answer);
    }
    void onFishSold(JsonMap answer) {
        Player* player = GameCore::sharedGameCore()->getPlayer();
        if (Fish* fish = player->getFishByJson(answer)) currentWaterBox()->removeFish(fish);
        player->save(answer);
        succeeded(answer);
    }
    void onItemSold(JsonMap answer) {
        Player* player = GameCore::sharedGameCore()->getPlayer();
        if (Item* item = player->getItemByJson(answer)) currentWaterBox()->removeItem(item);
        player->save(answer);
        succeeded(answer);
    }
    void onPresent(JsonMap answer) {
        Player* player = GameCore::sharedGameCore()->getPlayer();
        player->save(answer);
        int infoId = 0;
        if (readJsonInt(answer, "received_present_info_ids_0", infoId)) player->removeInfo(infoId);
        succeeded(answer);
    }
    void onVisit(JsonMap answer) {
        GameCore::sharedGameCore()->initSetUpFriend(answer);
        succeeded(answer);
    }
    void onAnswer(JsonMap answer) { succeeded(answer); }
    void onError() { ++errors; }
    void onOffline(engine::Ref*) { ++offlines; }

    ~Session() override {
        if (made) made->release();
    }

    static WaterBox* currentWaterBox() { return GameCore::sharedGameCore()->getWaterBoxManager_I()->getCurrentWaterBox(); }

    int successes = 0;
    int errors = 0;
    int offlines = 0;
    JsonMap last;
    engine::Array* made = nullptr;  // the fish the last fish answer made

private:
    void succeeded(const JsonMap& answer) {
        last = answer;
        ++successes;
    }
};

class E2eTest : public testsupport::JvmTest {
protected:
    void SetUp() override {
        testsupport::JvmTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameCore::releaseGameCore();
        engine::UserDefault::destroyInstance();
        const std::string device = testsupport::EmbeddedJvm::dataDirectory();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(device + "/writable");
        files->setPackagePath(REPO_SOURCE_DIR "/Resources");
        files->setSearchPaths({"images", "images/common", "images/common/hd", "images/common/hd/fish",
                               "images/common/hd/item", "images/common/hd/atlas"});
        files->purgeCachedEntries();
        FishSpriteFrameManager::sharedInstance()->reset();
        ItemSpriteFrameManager::sharedInstance()->reset();
        setWindow(1136, 640);
        setUptime(kStartUptime);
        testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "true");

        serverData = testsupport::makeTempDirectory("coralune-e2e");
        ASSERT_FALSE(serverData.empty());
        servers = std::make_unique<LocalServers>(serverData, kStartClock, downloadNo());
        pointAtServers();
        session = new Session();
        Server::sharedServer()->setDelegate(&delegate);
    }

    void TearDown() override {
        Server* server = Server::sharedServer();
        server->setDelegate(nullptr);
        server->_observeReboot();
        engine::HttpClient::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        if (session) session->release();
        GameCore::releaseGameCore();
        FishSpriteFrameManager::sharedInstance()->reset();
        ItemSpriteFrameManager::sharedInstance()->reset();
        ServerSettings::reloadFromEnvironment();
        servers.reset();
        std::error_code ignored;
        if (!serverData.empty()) std::filesystem::remove_all(serverData, ignored);
        engine::UserDefault::destroyInstance();
        testsupport::JvmTest::TearDown();
    }

    virtual int downloadNo() const { return 0; }

    void pointAtServers() {
        ASSERT_TRUE(ServerSettings::setGameServerBaseUrl(servers->gameUrl()));
        ASSERT_TRUE(ServerSettings::setImageServerBaseUrl(servers->imageUrl()));
        ServerSettings::setCaBundlePath(servers->caBundle());
        ServerSettings::applyTo(engine::HttpClient::getInstance());
    }

    static void setWindow(float width, float height) {
        testsupport::showDesignWindow("e2e", width, height);
    }

    static void setUptime(int64_t seconds) {
        testsupport::HostRecord::answer("NativeCodeLauncher.getSystemUptime", std::to_string(seconds));
    }

    // Moves the servers' clock and the device's uptime on together, as time passes for both.
    void passTime(int64_t seconds) {
        servers->setClock(servers->clock() + seconds);
        uptime += seconds;
        setUptime(uptime);
    }

    // Runs `send`, which queues one command with `session` as its target, and
    // steps frames until its answer has been handled one way or another.
    void run(const std::function<bool()>& send) {
        const int before = session->successes + session->errors + session->offlines;
        const std::size_t logged = log.size();
        ASSERT_TRUE(send()) << "the command was not sent";
        ASSERT_TRUE(test_support::stepFramesUntil([&] {
            return session->successes + session->errors + session->offlines > before ||
                   hasVerdictSince(logged);
        })) << "no answer; log: " << ::testing::PrintToString(log);
    }

    bool hasVerdictSince(std::size_t logged) const {
        for (std::size_t index = logged; index < log.size(); ++index) {
            const std::string& entry = log[index];
            for (const char* verdict : {"requestFailed", "reboot", "offline", "maintenance", "update", "extend", "end"}) {
                if (entry.rfind(verdict, 0) == 0) return true;
            }
        }
        return false;
    }

    // A new account named `name` on this device; the model is its own.
    Account signUp(const std::string& name) {
        GameCore::releaseGameCore();
        GameCore::sharedGameCore()->getPlayer()->setName(name);
        run([&] { return Server::sharedServer()->signUp(session, jsonhandler_sel(Session::onPlayerData)); });
        Account account;
        Player* player = GameCore::sharedGameCore()->getPlayer();
        account.id = player->getId();
        account.code = player->getCode();
        account.friendCode = player->getFriendCode();
        account.secret = dovunative::NativeCodeKeychain::selectData(KeychainEntries::kAccountSecret);
        return account;
    }

    // A new account that has finished the tutorial, as its end's command stores it.
    Account signUpPastTutorial(const std::string& name) {
        Account account = signUp(name);
        run([&] {
            return Server::sharedServer()->finishTutorial(session, jsonhandler_sel(Session::onAnswer),
                                                          errorhandler_sel(Session::onError),
                                                          requesthandler_sel(Session::onOffline));
        });
        return account;
    }

    // Signs in with the account's stored id, code and secret, as the sign-in
    // scene does after a launch: a fresh game model from the answer.
    void signIn(const Account& account) {
        GameCore::releaseGameCore();
        Player* player = GameCore::sharedGameCore()->getPlayer();
        player->setId(account.id);
        player->setCode(account.code);
        dovunative::NativeCodeKeychain::saveData(account.secret, KeychainEntries::kAccountSecret);
        run([&] {
            return Server::sharedServer()->signIn(session, jsonhandler_sel(Session::onPlayerData),
                                                  errorhandler_sel(Session::onError));
        });
    }

    // Signs the account in with 100 diamonds more, given as a present, and
    // spends them on a second aquarium; the answer is in `session->last`.
    void buySecondAquarium(const Account& account) {
        servers->admin("present", {{"member_id", picojson::value(double(account.id))},
                                   {"title", picojson::value("Diamonds")},
                                   {"diamond", picojson::value(100.0)}});
        signIn(account);
        run([&] {
            return Server::sharedServer()->receivePresent(infoOfType(30)->getId(), session,
                                                          jsonhandler_sel(Session::onPresent));
        });
        run([&] { return Server::sharedServer()->buyWaterBox(0, 100, session, jsonhandler_sel(Session::onAnswer)); });
    }

    Player* player() { return GameCore::sharedGameCore()->getPlayer(); }
    WaterBoxManager* waterBoxes() { return GameCore::sharedGameCore()->getWaterBoxManager_I(); }

    static int64_t number(const picojson::value& object, const std::string& key) {
        return static_cast<int64_t>(object.get(key).get<double>());
    }

    // The client's model of the signed-in player holds exactly what the
    // server stored: account, money, level, aquariums with their fish and
    // items, friends and unreceived mailbox rows.
    void expectModelMatchesServer() {
        const picojson::value stored = servers->state(player()->getId());
        ASSERT_TRUE(stored.is<picojson::object>()) << "no such account on the server";
        const picojson::value& member = stored.get("member");
        EXPECT_EQ(player()->getName(), member.get("name").get<std::string>());
        EXPECT_EQ(player()->getFriendCode(), member.get("friend_code").get<std::string>());
        EXPECT_EQ(player()->getSystemGold(), number(member, "gold"));
        EXPECT_EQ(player()->getBuyGold(), number(member, "purchase_gold"));
        EXPECT_EQ(player()->getSystemDiamond(), number(member, "diamond"));
        EXPECT_EQ(player()->getBuyDiamond(), number(member, "purchase_diamond"));
        EXPECT_EQ(player()->getGoldTicket(), number(member, "gold_ticket"));
        EXPECT_EQ(player()->getTotalExperience(), number(member, "total_experience"));
        EXPECT_EQ(player()->getEventBit(), number(member, "event_bit"));

        std::set<int> storedBoxes;
        for (const picojson::value& box : stored.get("waterboxes").get<picojson::array>()) {
            storedBoxes.insert(static_cast<int>(number(box, "w_i")));
        }
        std::set<int> modelBoxes;
        std::set<std::tuple<int, int, int, int>> modelFish, modelItems;
        for (engine::Ref* object : *waterBoxes()->getWaterboxes()) {
            auto* box = static_cast<WaterBox*>(object);
            modelBoxes.insert(box->getWaterBoxId());
            for (engine::Ref* fish : *box->getFishes()) {
                auto* f = static_cast<Fish*>(fish);
                modelFish.insert({box->getWaterBoxId(), f->getId(), f->getFishType(), f->getKindType()});
            }
            for (engine::Ref* item : *box->getItems()) {
                auto* i = static_cast<Item*>(item);
                modelItems.insert({box->getWaterBoxId(), i->getId(), i->getItemType(), 0});
            }
        }
        EXPECT_EQ(modelBoxes, storedBoxes);
        std::set<std::tuple<int, int, int, int>> storedFish, storedItems;
        for (const picojson::value& fish : stored.get("fish").get<picojson::array>()) {
            storedFish.insert({static_cast<int>(number(fish, "w_i")), static_cast<int>(number(fish, "id")),
                               static_cast<int>(number(fish, "fish_no")), static_cast<int>(number(fish, "kind"))});
        }
        for (const picojson::value& item : stored.get("items").get<picojson::array>()) {
            storedItems.insert({static_cast<int>(number(item, "w_i")), static_cast<int>(number(item, "id")),
                                static_cast<int>(number(item, "item_no")), 0});
        }
        EXPECT_EQ(modelFish, storedFish);
        EXPECT_EQ(modelItems, storedItems);

        std::set<std::pair<int, int>> storedFriends, modelFriends;
        for (const picojson::value& row : stored.get("friends").get<picojson::array>()) {
            storedFriends.insert({static_cast<int>(number(row, "other_id")), static_cast<int>(number(row, "status"))});
        }
        for (int status = 1; status <= 3; ++status) {
            engine::Array* rows = player()->getFriends(status);
            if (!rows) continue;
            for (engine::Ref* row : *rows) modelFriends.insert({static_cast<VisitRow*>(row)->getMemberId(), status});
        }
        EXPECT_EQ(modelFriends, storedFriends);

        std::set<int> storedInfos, modelInfos;
        for (const picojson::value& row : stored.get("infos").get<picojson::array>()) {
            if (number(row, "received") == 0) storedInfos.insert(static_cast<int>(number(row, "id")));
        }
        for (engine::Ref* row : *player()->getInfoHolder()->getRowset()) {
            modelInfos.insert(static_cast<VisitRow*>(row)->getId());
        }
        EXPECT_EQ(modelInfos, storedInfos);
    }

    // The first mailbox row of that type in the model, or null.
    InfoRow* infoOfType(int type) {
        for (engine::Ref* row : *player()->getInfoHolder()->getRowset()) {
            auto* info = static_cast<InfoRow*>(row);
            if (info->getType() == type) return info;
        }
        return nullptr;
    }

    Fish* fishWithId(int id) {
        for (engine::Ref* object : *Session::currentWaterBox()->getFishes()) {
            auto* fish = static_cast<Fish*>(object);
            if (fish->getId() == id) return fish;
        }
        return nullptr;
    }

    CallLog log;
    RecordingDelegate delegate{log};
    std::string serverData;
    std::unique_ptr<LocalServers> servers;
    Session* session = nullptr;
    int64_t uptime = kStartUptime;
};

}  // namespace e2etest
