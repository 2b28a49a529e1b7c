#pragma once
// The tutorial on the real home scene of a new account: the model of a new
// player's sign-in answer, the tutorial's own sheets on the language's search
// paths, the scene stepped by frames and touched through the dispatcher, the
// scripted HTTPS server recording every command sent.

#include <chrono>
#include <string>
#include <vector>

#include "Util/MenuButton.h"
#include "bridge/LaunchLayout.h"
#include "engine/Array.h"
#include "engine/resources/FileUtils.h"
#include "fish/Fish.h"
#include "home/HomeFixture.h"
#include "model/Player.h"
#include "scene/TutorialLayer.h"
#include "support/LanguageTestApp.h"
#include "support/NodeTouch.h"

namespace tutorialtest {

inline std::string tutorialFixture(const std::string& name) {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/tutorial/fixtures/" + name);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

class TutorialTest : public hometest::HomeTest {
protected:
    static constexpr const char* kRoute = "/page_route.php";

    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::FileUtils::getInstance()->setSearchPaths(LaunchLayout::searchPathsFor(japanese(), true));
        testsupport::HostRecord::answer("NativeCodeReachability.isOnline", "true");
        app = std::make_unique<testsupport::LanguageTestApp>(japanese());
    }

    void TearDown() override {
        HomeTest::TearDown();
        app.reset();
    }

    virtual bool japanese() const { return false; }

    // A new player's home scene, its tutorial started by the entrance.
    void startNewPlayer(const std::string& fixture = "new_player.json") {
        SelfGameScene::loadSpriteFrameCache();
        GameCore::sharedGameCore()->initSetUp(testsupport::answer(tutorialFixture(fixture)));
        home = startHome();
        ASSERT_NE(home, nullptr);
        tutorial = home->getTutorialLayer();
        ASSERT_NE(tutorial, nullptr);
    }

    // Steps the machine directly until its counter reaches n.
    void stepTo(int n) {
        for (int guard = 0; tutorial->getStep() < n && guard < 200; ++guard) tutorial->step();
        ASSERT_EQ(tutorial->getStep(), n);
    }

    // A tap where the tutorial lets no control through: the home scene steps.
    void tapAnywhere() {
        touches()->tap(30.f, 30.f);
        frames(1);
    }

    void tapRect(const engine::Rect& rect) {
        touches()->tap(rect.getMidX(), rect.getMidY());
        frames(1);
    }

    // Whether the bubble of that size shows the message picture.
    bool showsMessage(TutorialLayer::MESSAGE_SIZE size, const char* picture) const {
        engine::Sprite* bubble = tutorial->getBubble(size);
        if (!bubble->isVisible()) return false;
        return testsupport::showsFrame(bubble->getChildByTag(TutorialLayer::kMessageTag), picture);
    }

    // The pages the server was sent, in order.
    std::vector<std::string> pagesSent() {
        std::vector<std::string> pages;
        for (const auto& request : httpsServer->requests()) pages.push_back(request.field("page"));
        return pages;
    }

    void answer(const std::string& page, const std::string& body) {
        httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json(body));
    }

    static void deliver(std::size_t count = 1) {
        ASSERT_GE(engine::HttpClient::getInstance()->waitForCompletions(count, std::chrono::seconds(20)), count);
        frames(1);
    }

    static Fish* fishAt(unsigned index) {
        engine::Array* fishes = currentWaterBox()->getFishes();
        return index < fishes->count() ? static_cast<Fish*>(fishes->objectAtIndex(index)) : nullptr;
    }

    std::unique_ptr<testsupport::LanguageTestApp> app;
    SelfGameScene* home = nullptr;
    TutorialLayer* tutorial = nullptr;
};

}  // namespace tutorialtest
