#pragma once
// The home scene on a fixture aquarium with fish, ordinary and overlay items,
// a treasure box, dirt and drops; every object can be parked off the water
// and placed where a test needs it.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Util/MenuButton.h"
#include "Util/OnePointHelpLayer.h"
#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "home/HomeFixture.h"
#include "item/Item.h"
#include "item/SystemRandom.h"
#include "model/FormationManager.h"
#include "model/Player.h"
#include "scene/WaterLayer.h"
#include "scene/WindowMode.h"

namespace modestest {

inline std::string modesFixture(const std::string& name) {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/modes/fixtures/" + name);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_FALSE(text.str().empty()) << name;
    return text.str();
}

class AquariumTest : public hometest::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The app's language folder and particles too: the buttons' sheet holds texts.
        engine::FileUtils::getInstance()->setSearchPaths({"images", "images/en/hd", "images/common",
                                                          "images/common/hd", "images/common/hd/fish",
                                                          "images/common/hd/item", "particles"});
        SelfGameScene::loadSpriteFrameCache();
        // The one-time help of the edit modes' tank board would take the next touch.
        PNRecordIO::write("box_add_2", 1);
        // Every test lays the dirt and drops out alike.
        SystemRandom::seed(7);
        GameCore::sharedGameCore()->initSetUp(testsupport::answer(modesFixture("aquarium.json")));
        home = startHome();
        ASSERT_NE(home, nullptr);
        while (home->getOnePointHelpLayer() && home->getOnePointHelpLayer()->isShowing()) touches()->tap(1.f, 1.f);
        mode = home->getWindowMode();
        water = home->getWaterLayer();
    }

    void TearDown() override {
        SystemRandom::reset();
        HomeTest::TearDown();
    }

    static Fish* fishOfType(int type) {
        for (engine::Ref* ref : *currentWaterBox()->getFishes()) {
            if (static_cast<Fish*>(ref)->getFishType() == type) return static_cast<Fish*>(ref);
        }
        return nullptr;
    }
    static Fish* fishAt(unsigned index) {
        return static_cast<Fish*>(currentWaterBox()->getFishes()->objectAtIndex(index));
    }
    static Item* itemOfType(int type) {
        for (engine::Ref* ref : *currentWaterBox()->getItems()) {
            if (static_cast<Item*>(ref)->getItemType() == type) return static_cast<Item*>(ref);
        }
        return nullptr;
    }

    // Every fish still and out of its school, every object off the water.
    static void parkAll() {
        WaterBox* box = currentWaterBox();
        for (engine::Ref* ref : *box->getFishes()) {
            Fish* fish = static_cast<Fish*>(ref);
            box->getFormationManager()->outFish(fish);
            fish->stopSwim();
            fish->getSprite()->setPosition(-3000.f, -3000.f);
        }
        for (engine::Ref* ref : *box->getItems()) static_cast<Item*>(ref)->getSprite()->setPosition(-3000.f, -3000.f);
    }
    static void place(Fish* fish, float x, float y, float depth) {
        fish->getSprite()->setPosition(x, y);
        fish->getSprite()->setVertexZ(depth);
    }
    static void place(Item* item, float x, float y, float depth) {
        item->getSprite()->setPosition(x, y);
        item->getSprite()->setVertexZ(depth);
    }

    static void setTutorialFinished(bool finished) {
        Player* player = GameCore::sharedGameCore()->getPlayer();
        player->setEventBit(finished ? (player->getEventBit() | 1) : (player->getEventBit() & ~1));
    }

    // Taps the food and cleaning end button where it is drawn.
    void tapEnd() {
        MenuButton* end = water->getEndButton();
        ASSERT_TRUE(end->isVisible());
        touches()->tap(end->getPositionX(), end->getPositionY());
        frames(1);
    }
    // The requests the local server received for that page.
    std::vector<test_support::ReceivedRequest> requestsFor(const std::string& page) {
        std::vector<test_support::ReceivedRequest> found;
        for (const auto& request : httpsServer->requests()) {
            if (request.field("page") == page) found.push_back(request);
        }
        return found;
    }

    // The one close command of `page` the server received, with the keys every such command carries.
    test_support::ReceivedRequest onlyCloseCommand(const std::string& page, int startExp) {
        EXPECT_EQ(httpsServer->waitForRequests(1), 1u);
        const auto sent = requestsFor(page);
        EXPECT_EQ(sent.size(), 1u);
        if (sent.empty()) return {};
        EXPECT_EQ(sent[0].field("start_exp"), std::to_string(startExp));
        EXPECT_EQ(sent[0].field("total_experience"),
                  std::to_string(GameCore::sharedGameCore()->getPlayer()->getTotalExperience()));
        EXPECT_EQ(sent[0].field("c_w_b_i"), std::to_string(currentWaterBox()->getWaterBoxId()));
        return sent[0];
    }

    SelfGameScene* home = nullptr;
    WindowMode* mode = nullptr;
    WaterLayer* water = nullptr;
};

}  // namespace modestest
