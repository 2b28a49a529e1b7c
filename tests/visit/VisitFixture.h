/*
 * Prepares accounts through server requests, then runs the home scene and visits on top of it. A
 * test usually makes players with newPlayer, relates or equips them with befriend and buyFish,
 * calls startHome, and then visit. Server answers arrive between director frames, so the waiting
 * helpers step frames until a condition holds. The helpers share one signed-in session: those that
 * sign an account in leave it signed in, and startHome therefore signs in its own account again.
 */
#pragma once
// The home and visit scenes on the real engine against the local game server:
// accounts made and signed in through the server client, the scenes run by
// the director's frames and touched through the dispatcher.

#include "e2e/E2eFixture.h"

#include <chrono>
#include <functional>
#include <thread>

#include "Util/MenuButton.h"
#include "Util/PNRecordIO.h"
#include "Util/NetworkLayer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/resources/SoundEngine.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/OtherPlayerInfo.h"
#include "model/SearchRow.h"
#include "scene/OtherPlayerGameScene.h"
#include "scene/SelfGameScene.h"
#include "side/FriendCloud.h"

namespace visittest {

using e2etest::Account;

class VisitTest : public e2etest::E2eTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        E2eTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked before anything here uses the engine.
        if (IsSkipped() || HasFatalFailure()) return;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setSearchPaths({"images/en/hd", "images", "images/common", "images/common/hd",
                               "images/common/hd/fish", "images/common/hd/item", "images/common/hd/atlas"});
        // Lookups cached under the previous search paths are dropped, so names resolve in the
        // order just set.
        files->purgeCachedEntries();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_message.plist");
        testsupport::HostRecord::answer("NativeCodeDownload.getSavePath", "");
        testsupport::HostRecord::answer("NativeCodeDownload.getItemSavePath", "");
        // A fixed seed gives each test the same random sequence.
        engine::Random::seed(7);
        // The one-time helps would lie over the screens under test.
        for (const char* seen : {"favorite_method", "waterbox_add_1", "light_add_1", "box_add_1"}) PNRecordIO::write(seen, 1);
    }

    void TearDown() override {
        // The director is reset and the pool drained before the caches are destroyed, so nodes and
        // pooled objects let go of their textures and frames first. FriendCloud is shared between
        // tests, so its delegate is cleared to keep it from pointing at a scene of this one.
        engine::Director::getInstance()->resetForTests();
        FriendCloud::sharedFriendCloud()->setDelegate(nullptr);
        engine::AutoreleasePool::getInstance()->clear();
        E2eTest::TearDown();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::SoundEngine::destroyInstance();
        // The default format is static and would otherwise carry over into the next test.
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    }

    // A new account past its tutorial.
    Account newPlayer(const std::string& name) {
        Account account = signUp(name);
        run([&] {
            return Server::sharedServer()->finishTutorial(session, jsonhandler_sel(e2etest::Session::onAnswer),
                                                          errorhandler_sel(e2etest::Session::onError),
                                                          requesthandler_sel(e2etest::Session::onOffline));
        });
        return account;
    }

    // `from` asks `to`, who approves.
    void befriend(const Account& from, const Account& to) {
        signIn(from);
        run([&] { return Server::sharedServer()->friendRequest(to.id, session, jsonhandler_sel(e2etest::Session::onAnswer)); });
        signIn(to);
        // Takes the first received request, so `to` should have no other one pending. If there is
        // none, the ASSERT leaves only this helper and the calling test goes on.
        FriendRow* request = friendWithStatus(OtherPlayerInfo::STATUS_REQUEST_RECEIVED);
        ASSERT_NE(request, nullptr);
        run([&] {
            return Server::sharedServer()->friendApprovalOk(request, session, jsonhandler_sel(e2etest::Session::onAnswer));
        });
    }

    void buyFish(const Account& account, int count) {
        signIn(account);
        run([&] {
            // The price is looked up for the same 1 that is passed as the first argument, so the
            // two have to change together.
            return Server::sharedServer()->buyFish(1, 0, Fish::buyPrice(1), 0, 0, count, session,
                                                   jsonhandler_sel(e2etest::Session::onFish));
        });
    }

    FriendRow* friendWithStatus(int status) {
        engine::Array* rows = player()->getFriends(status);
        // Null stands for both a missing and an empty list; otherwise the first row is returned.
        return rows && rows->count() > 0 ? static_cast<FriendRow*>(rows->objectAtIndex(0)) : nullptr;
    }

    // A row of a player who is no relation, as the search lists make them.
    static SearchRow* strangerRow(int memberId) {
        auto* info = new OtherPlayerInfo();
        info->setMemberId(memberId);
        info->setName(engine::String::create("Stranger"));
        auto* row = new SearchRow();
        row->setMemberId(memberId);
        row->setOtherPlayerInfo(info);
        // Gives up the reference from `new`, leaving the row's own to keep the info alive. The row
        // itself is autoreleased, so a caller that keeps it past the next draining of the pool
        // must retain it.
        info->release();
        row->autorelease();
        return row;
    }

    // Signs the account in and runs the home scene on it.
    SelfGameScene* startHome(const Account& account) {
        signIn(account);
        SelfGameScene::loadSpriteFrameCache();
        engine::Scene* scene = SelfGameScene::scene();
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        director()->runWithScene(scene);
        frames(2);
        // The first child of the scene is the layer the tests work with; the cast gives null if it
        // is of another type.
        return dynamic_cast<SelfGameScene*>(scene->getChildren()->objectAtIndex(0));
    }

    // Visits the row's player from the home scene; the visit scene once it runs.
    OtherPlayerGameScene* visit(VisitRow* row) {
        FriendCloud::sharedFriendCloud()->visit(row);
        OtherPlayerGameScene* shown = nullptr;
        EXPECT_TRUE(framesUntil([&] {
            // Assigned on each check, so after a timeout `shown` is still null and the caller gets
            // null along with the failure.
            shown = dynamic_cast<OtherPlayerGameScene*>(runningLayer());
            return shown != nullptr;
        })) << ::testing::PrintToString(log);
        frames(2);
        return shown;
    }

    // Steps frames until the server client has nothing in flight.
    void settle() {
        ASSERT_TRUE(framesUntil([&] {
            NetworkLayer* indicator = networkLayer();
            // A running layer that is no GameScene has no indicator and counts as idle. The check
            // comes before the first frame, so the request must already be running when settle is
            // called.
            return !indicator || !indicator->runningIndicator();
        }));
        frames(2);
    }

    NetworkLayer* networkLayer() {
        auto* scene = dynamic_cast<GameScene*>(runningLayer());
        return scene ? scene->getNetworkLayer() : nullptr;
    }

    // Director frames, with the answers of the servers let in between, until `done` holds; false after 20 s.
    static bool framesUntil(const std::function<bool()>& done) {
        // The limit is real time, while each pass moves the game on by 1/60 s. With at least 2 ms
        // of sleep per pass, 20 s allow at most about 10000 frames, or some 167 s of game time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames(1);
            // Gives the servers real time to answer; without it the loop would race through game
            // time while waiting.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::TouchDispatcher* touches() { return director()->getTouchDispatcher(); }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) director()->mainLoop(kFrame);
    }
    static engine::Layer* runningLayer() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<engine::Layer*>(scene->getChildren()->objectAtIndex(0));
    }
    static void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        // The position is the node's anchor point in its parent's space, so that point is tapped,
        // not necessarily the middle of the picture. The node must have a parent.
        const engine::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
        touches()->tap(at.x, at.y);
    }
    static int played(const std::string& effect) {
        int count = 0;
        for (const auto& request : engine::SoundEngine::getInstance()->getRecordedRequests()) {
            // The comparison adds 1 or 0. The count covers everything recorded so far, so a test
            // for one new sound takes the count before and expects one more after.
            count += request.request == engine::SoundEngine::Request::Play && request.file == effect;
        }
        return count;
    }
};

}  // namespace visittest
