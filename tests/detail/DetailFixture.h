#pragma once
// The fish detail mode of the home scene, built from a fixture sign-in answer
// with four fish in the shown aquarium (ids 2, 5 and 7, 9: two adults, two
// growing) and one in the other, touched through the dispatcher and answered
// by the local HTTPS test server.

#include <string>
#include <vector>

#include "Util/MenuButton.h"
#include "Util/OnePointHelpLayer.h"
#include "Util/ScrollSprite.h"
#include "Util/TToggleSprite.h"
#include "engine/draw/LabelAtlas.h"
#include "engine/network/HttpClient.h"
#include "fish/Fish.h"
#include "home/HomeFixture.h"
#include "model/Player.h"
#include "scene/ClippingLayer.h"
#include "scene/FishDetailLayer.h"
#include "scene/ScrollPageSprite.h"

namespace detailtest {

// A fish record of an answer in the shown aquarium, unlocked unless told otherwise.
inline std::string fishRecord(int id, int no, int fullGrown = 1, int lock = 0) {
    return R"({"c_w_b_i":1,"fish_id":)" + std::to_string(id) + R"(,"fish_no":)" + std::to_string(no) +
           R"(,"kind_type":0,"fish_rank":0,"fish_buy_timestamp":1699913600,)"
           R"("fish_hungry_percent_update_timestamp":1700000000,"fish_hungry_percent":100,"fish_full_grown":)" +
           std::to_string(fullGrown) + R"(,"fish_full_grown_timestamp":1699999940,"fish_shortest_born_timestamp":1700086400,)"
                                       R"("fish_born_step":0,"fish_lock":)" +
           std::to_string(lock) + R"(,"fish_scale_type":0})";
}

inline std::string detailFixture(bool tutorialDone = true) {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/detail/fixtures/detail.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string answer = text.str();
    EXPECT_FALSE(answer.empty());
    if (!tutorialDone) {
        const std::string finished = "\"member_event_bit\": 5";
        const std::size_t at = answer.find(finished);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) answer.replace(at, finished.size(), "\"member_event_bit\": 0");
    }
    return answer;
}

class DetailTest : public hometest::HomeTest {
protected:
    static constexpr const char* kRoute = "/page_route.php";

    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The boards carry English words.
        engine::FileUtils::getInstance()->setSearchPaths({"images", "images/en/hd", "images/common",
                                                          "images/common/hd", "images/common/hd/atlas", "images/common/hd/fish",
                                                          "images/common/hd/item"});
    }

    // The home scene on the fixture; false when it did not start.
    bool start(bool tutorialDone = true) {
        SelfGameScene::loadSpriteFrameCache();
        GameCore::sharedGameCore()->initSetUp(testsupport::answer(detailFixture(tutorialDone)));
        home = startHome();
        if (!home) return false;
        // The first start's help pictures would take the touches.
        while (home->getOnePointHelpLayer() && home->getOnePointHelpLayer()->isShowing()) touches()->tap(1.f, 1.f);
        // The tour is not what these tests play: its layer, which would take every tap, stands aside.
        if (TutorialLayer* tour = home->getTutorialLayer()) tour->touchOff();
        for (engine::Ref* child : *home->getChildren()) {
            if (auto* layer = dynamic_cast<FishDetailLayer*>(child)) detail = layer;
        }
        return detail != nullptr;
    }

    static Fish* fishWithId(int id) {
        for (engine::Ref* object : *currentWaterBox()->getFishes()) {
            if (static_cast<Fish*>(object)->getId() == id) return static_cast<Fish*>(object);
        }
        return nullptr;
    }

    std::vector<int> pageIds() const {
        std::vector<int> ids;
        ScrollSprite* pager = detail->getClippingLayer()->getScrollSprite();
        if (!pager) return ids;
        for (engine::Ref* page : *pager->getPages()) ids.push_back(static_cast<ScrollPageSprite*>(page)->getFish()->getId());
        return ids;
    }

    static int currentFishId(FishDetailLayer* layer) {
        Fish* fish = layer->getClippingLayer()->getCurrentFish();
        return fish ? fish->getId() : 0;
    }

    // A tap at the centre of the drawn node, through the dispatcher.
    static void tapNode(const engine::Node* node, float dx = 0.f, float dy = 0.f) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        touches()->tap(centre.x + dx, centre.y + dy);
    }

    void tapButton(int tag) {
        MenuButton* button = detail->getButton(tag);
        ASSERT_NE(button, nullptr) << tag;
        tapNode(button);
        frames(1);
    }

    void answer(const std::string& page, const std::string& body) {
        httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json(body));
    }

    // Requests the server got for the page, in arrival order.
    std::vector<test_support::ReceivedRequest> requestsFor(const std::string& page) {
        return httpsServer->requestsFor(page);
    }

    // Waits for the one request the screen sent and its answer, hands the
    // answer over on a frame and returns the request (empty when the server
    // got other than exactly one request for the page).
    test_support::ReceivedRequest sentOnce(const std::string& page) {
        EXPECT_EQ(httpsServer->waitForRequests(1), 1u);
        deliver();
        auto sent = requestsFor(page);
        EXPECT_EQ(sent.size(), 1u) << page;
        return sent.size() == 1 ? sent[0] : test_support::ReceivedRequest();
    }

    // Waits for `count` answers and hands them over on a frame.
    static void deliver(std::size_t count = 1) {
        ASSERT_GE(engine::HttpClient::getInstance()->waitForCompletions(count, std::chrono::seconds(20)), count);
        frames(1);
    }

    std::vector<std::string> messages() const { return testsupport::boardTexts(home->getMessageLayer()); }

    SelfGameScene* home = nullptr;
    FishDetailLayer* detail = nullptr;
};

}  // namespace detailtest
