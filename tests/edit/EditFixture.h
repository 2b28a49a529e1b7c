#pragma once
// The home scene in its edit modes against the local HTTPS test server. The
// fixture player ("edit.json") holds at most 3 fish per aquarium and owns
// aquariums 1 (current), 2 and 3: aquarium 1 holds fish 1 (full grown),
// the garden eel 2 and the young fish 3, the item 11 on the sand and the
// lamp 12; aquarium 2 holds item 13 and no fish; aquarium 3 is full with
// fish 4, 5 and 6. The fingers work through the dispatcher at the places the
// objects and buttons are drawn.

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "Util/MenuButton.h"
#include "engine/Scheduler.h"
#include "engine/draw/Sprite.h"
#include "support/FrameSteps.h"
#include "engine/network/HttpClient.h"
#include "network/ServerHandlers.h"
#include "scene/FishEditLayer.h"
#include "scene/ItemEditLayer.h"
#include "scene/WaterLayer.h"
#include "scene/WaterBoxSelectBoardSprite.h"
#include "scene/WindowMode.h"
#include "support/MessageBoards.h"
#include "switcher/SwitcherFixture.h"

namespace edittest {

using hometest::fixtureText;

constexpr const char* kRoute = "/page_route.php";

inline std::string editFixture() {
    std::ifstream file(std::string(TEST_SOURCE_DIR) + "/edit/fixtures/edit.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The fixture with aquarium `id`'s storage flag set.
inline std::string withStoreRoom(std::string text, int id) {
    std::smatch found;
    const std::regex flag("\"w_i\": " + std::to_string(id) + ",[^}]*\"w_b_f\": 0");
    if (!std::regex_search(text, found, flag)) return text;
    const std::size_t zero = static_cast<std::size_t>(found.position(0) + found.length(0) - 1);
    text[zero] = '1';
    return text;
}

// The fixture with fish `fishId` of aquarium 1 held by aquarium `to`: the server's answer to its move.
inline std::string withFishMoved(int fishId, int to) {
    return std::regex_replace(editFixture(),
                              std::regex("\"c_w_b_i\": 1,(\\s*)\"fish_id\": " + std::to_string(fishId) + ","),
                              "\"c_w_b_i\": " + std::to_string(to) + ",$1\"fish_id\": " + std::to_string(fishId) + ",");
}

// The fixture without aquarium `id` and whatever it holds.
inline std::string withoutWaterBox(std::string text, int id) {
    const std::string w = std::to_string(id);
    text = std::regex_replace(text, std::regex("\"waterbox_" + std::to_string(id - 1) + "\": \\{[^}]*\\},"), "");
    text = std::regex_replace(text, std::regex("\"(fish|item)_\\d+\": \\{\\s*\"c_w_b_i\": " + w + ",[^}]*\\},?"), "");
    // A trailing comma may be left before the closing brace.
    return std::regex_replace(text, std::regex(",\\s*\\}\\s*$"), "\n}");
}

// Counts the answers of a probe command.
class Probe : public engine::Ref {
public:
    void onAnswer(JsonMap) { ++answers; }
    void onError() { ++answers; }
    int answers = 0;
};

class EditTest : public hometest::SwitcherSceneTest {
protected:
    void SetUp() override {
        SwitcherSceneTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The one-time help of the tank board would cover the aquarium.
        for (const char* seen : {"box_add_2", "light_add_2"}) PNRecordIO::write(seen, 1);
        for (const char* page : {"fish_update_sync", "change_waterbox_status", "change_waterbox_status_and_fish",
                                 "item_update_sync", "item_update", "check_online"}) {
            httpsServer->answerPage(kRoute, page, test_support::ServerAnswer::json("{\"exception\":0}"));
        }
    }

    void start(const std::string& text = editFixture()) {
        for (const char* seen : {"waterbox_add_1", "waterbox_add_2", "light_add_1", "box_add_1", "dropitem_help"}) {
            PNRecordIO::write(seen, 1);
        }
        // The English art: the edit buttons and boards are pictures with words.
        engine::FileUtils::getInstance()->setSearchPaths({"images/en/hd", "images", "images/common",
                                                          "images/common/hd", "images/common/hd/fish",
                                                          "images/common/hd/item", "images/common/hd/atlas"});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet_common.plist");
        SelfGameScene::loadSpriteFrameCache();
        GameCore::sharedGameCore()->initSetUp(testsupport::answer(text));
        home = startHome();
        ASSERT_NE(home, nullptr);
        while (home->getOnePointHelpLayer() && home->getOnePointHelpLayer()->isShowing()) touches()->tap(1.f, 1.f);
        frames(2);
        water = home->getWaterLayer();
        mode = home->getWindowMode();
        ASSERT_NE(water, nullptr);
        ASSERT_NE(water->getSelectBoard(), nullptr);
    }

    static Fish* fish(int id) {
        for (engine::Ref* ref : *currentWaterBox()->getFishes()) {
            if (static_cast<Fish*>(ref)->getId() == id) return static_cast<Fish*>(ref);
        }
        return nullptr;
    }
    static Item* item(int id) {
        for (engine::Ref* ref : *currentWaterBox()->getItems()) {
            if (static_cast<Item*>(ref)->getId() == id) return static_cast<Item*>(ref);
        }
        return nullptr;
    }
    static WaterBox* waterBox(int id) { return GameCore::sharedGameCore()->getWaterBoxManager()->getWaterBox(id); }

    static engine::Vec2 worldOf(engine::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    }
    // Where the finger takes the fish: its middle.
    static engine::Vec2 grip(Fish* fish) {
        const engine::Rect box = fish->box();
        return engine::Vec2(box.getMidX(), box.getMidY());
    }
    static engine::Vec2 grip(Item* item) {
        const engine::Rect box = item->getSprite()->boundingBox();
        return engine::Vec2(box.getMidX(), box.getMidY());
    }

    static void down(const engine::Vec2& at) { touches()->injectTouchBegan(1, at.x, at.y); }
    static void moveTo(const engine::Vec2& from, const engine::Vec2& to) {
        for (int step = 1; step <= 4; ++step) {
            const engine::Vec2 at = from + (to - from) * (step / 4.f);
            touches()->injectTouchMoved(1, at.x, at.y);
            frames(1);
        }
    }
    static void up(const engine::Vec2& at) {
        touches()->injectTouchEnded(1, at.x, at.y);
        frames(1);
    }
    // A finger pressed on the object for a second and lifted where it was.
    template <typename Object>
    void longPress(Object* object) {
        // Still, clear of the edit board in the middle.
        object->getSprite()->stopAllActions();
        object->getSprite()->setPosition(engine::Vec2(200.f, 260.f));
        const engine::Vec2 at = grip(object);
        down(at);
        seconds(1.f);
        up(at);
        // Any way back the release started has ended.
        seconds(1.f);
    }
    template <typename Object>
    void drag(Object* object, const engine::Vec2& to) {
        const engine::Vec2 from = grip(object);
        down(from);
        frames(1);
        moveTo(from, to);
        up(to);
    }
    MenuButton* tank(int id) const { return water->getSelectBoard()->getTank(id); }
    void closeMode() {
        tap(water->getCloseButton());
        frames(2);
    }

    // The pages the server received, in order.
    std::vector<std::string> pages() {
        std::vector<std::string> seen;
        for (const auto& request : httpsServer->requests()) seen.push_back(request.field("page"));
        return seen;
    }
    // Sends a probe behind whatever is queued and waits for its answer, so
    // every command queued before it has reached the server.
    void flushCommands() {
        Probe* probe = new Probe();
        ASSERT_TRUE(Server::sharedServer()->checkOnline(probe, jsonhandler_sel(Probe::onAnswer),
                                                        errorhandler_sel(Probe::onError)));
        const bool answered = test_support::stepFramesUntil([&] {
            director()->mainLoop(kFrame);
            return probe->answers > 0;
        });
        probe->release();
        ASSERT_TRUE(answered);
        frames(2);
    }
    // The pages sent before the probe.
    std::vector<std::string> commandsSent() {
        flushCommands();
        std::vector<std::string> seen = pages();
        if (!seen.empty() && seen.back() == "check_online") seen.pop_back();
        return seen;
    }

    WaterLayer* water = nullptr;
    WindowMode* mode = nullptr;
};

}  // namespace edittest
