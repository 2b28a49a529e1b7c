#pragma once
// The home scene with its queue of events, its level-up board and its part
// in purchases, on the real engine and the host stand-in with the local
// HTTPS server as the game server. Each test starts the scene itself, so
// that what the records hold at the start can be chosen first.

#include <chrono>
#include <string>
#include <vector>

#include "Util/NetworkLayer.h"
#include "Util/PNRecordKeys.h"
#include "engine/resources/Image.h"
#include "engine/resources/ImageFile.h"
#include "home/HomeFixture.h"
#include "model/EventManager.h"
#include "model/Player.h"
#include "scene/WindowMode.h"
#include "side/ChallengeMessageLayer.h"
#include "side/DailyMessageLayer.h"
#include "side/FavoriteRankInLayer.h"
#include "side/InfoEventLayer.h"
#include "side/PickupEventLayer.h"
#include "side/PushLayer.h"
#include "support/FrameSteps.h"
#include "support/NodeTouch.h"
#include "support/StoreEntryPoints.h"


namespace hometest {

class HomeEventsTest : public HomeTest {
protected:
    static constexpr const char* kRoute = "/page_route.php";

    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The English art, so the boards and buttons have their pictures.
        engine::FileUtils::getInstance()->setSearchPaths({"images/en/hd", "images", "plists", "images/common",
                                                          "images/common/hd", "images/common/hd/atlas",
                                                          "images/common/hd/fish", "images/common/hd/item"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        // No help picture of the first start stands in the way.
        for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1", "favorite_ranking_page", "gold_fish"}) {
            PNRecordIO::write(seen, 1);
        }
        testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "true");
        ASSERT_TRUE(testsupport::bindStoreEntryPoints(env()));
    }

    void start() {
        signIn();
        home = startHome();
        ASSERT_NE(home, nullptr);
        frames(30);
        ASSERT_TRUE(home->getWindowMode()->isNormalMode());
    }

    // The scene's child of that class, or null.
    template <typename T>
    T* child() const {
        for (engine::Ref* node : *home->getChildren()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }

    static GameCore* core() { return GameCore::sharedGameCore(); }
    static EventManager* queue() { return core()->getEventManager(); }
    static std::size_t queued() { return queue()->getEvents()->count(); }

    void answer(const std::string& page, const std::string& body) {
        httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json(body));
    }

    std::vector<test_support::ReceivedRequest> requestsFor(const std::string& page) {
        return httpsServer->requestsFor(page);
    }

    // Delivers the next `count` answers, once they have all come.
    static void deliver(std::size_t count = 1) {
        ASSERT_GE(engine::HttpClient::getInstance()->waitForCompletions(count, std::chrono::seconds(20)), count);
        frames(2);
    }

    // The banner calls since the host's call number `from`: "on" / "off".
    static std::vector<std::string> bannerCallsSince(std::size_t from) {
        std::vector<std::string> seen;
        const auto calls = testsupport::HostRecord::calls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            if (calls[i].method != "NativeCodeAD.displayADynamic") continue;
            seen.push_back(calls[i].arguments.size() == 1 && calls[i].arguments[0] == "true" ? "on" : "off");
        }
        return seen;
    }

    bool indicatorRunning() const { return home->getNetworkLayer()->runningIndicator(); }

    // Saves the screen as a PNG in the test's working folder, for a look.
    static void savePicture(const std::string& name) {
        engine::Image picture;
        ASSERT_TRUE(director()->renderPicture(&picture));
        ASSERT_TRUE(engine::saveImageFile(picture, name + ".png"));
    }

    SelfGameScene* home = nullptr;
};

}  // namespace hometest
