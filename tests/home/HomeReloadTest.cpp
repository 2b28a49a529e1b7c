// The home scene's reload answer: merged into every aquarium the player
// holds, whatever their ids, with the new fish of the shown one placed.
#include <chrono>
#include <thread>

#include <picojson.h>

#include "HomeFixture.h"
#include "engine/Array.h"
#include "engine/Scheduler.h"
#include "fish/Fish.h"
#include "scene/FishDetailLayer.h"

namespace hometest {
namespace {

class HomeReloadTest : public HomeTest {
protected:
    // The sign-in fixture with its second aquarium (and that aquarium's fish) moved to id 3.
    static picojson::object withAquariumThree() {
        picojson::value parsed;
        const std::string error = picojson::parse(parsed, fixtureText("sign_in.json"));
        EXPECT_TRUE(error.empty()) << error;
        picojson::object answer = parsed.get<picojson::object>();
        answer["waterbox_1"].get<picojson::object>()["w_i"] = picojson::value(3.0);
        for (auto& entry : answer) {
            if (entry.first.rfind("fish_", 0) != 0 || !entry.second.is<picojson::object>()) continue;
            picojson::object& fish = entry.second.get<picojson::object>();
            if (fish["c_w_b_i"].get<double>() == 2.0) fish["c_w_b_i"] = picojson::value(3.0);
        }
        return answer;
    }

    static picojson::value newFish(int aquarium, int id) {
        picojson::value parsed;
        picojson::parse(parsed, fixtureText("sign_in.json"));
        picojson::object fish = parsed.get("fish_0").get<picojson::object>();
        fish["c_w_b_i"] = picojson::value(double(aquarium));
        fish["fish_id"] = picojson::value(double(id));
        return picojson::value(fish);
    }

    static Fish* fishWithId(WaterBox* box, int id) {
        for (engine::Ref* ref : *box->getFishes()) {
            if (static_cast<Fish*>(ref)->getId() == id) return static_cast<Fish*>(ref);
        }
        return nullptr;
    }
};

// Tests that the reload reaches an aquarium whose id is above the number of aquariums, and places the shown one's new fish.
TEST_F(HomeReloadTest, EveryHeldAquariumTakesItsFishAndTheShownOnesArePlaced) {
    for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1"}) PNRecordIO::write(seen, 1);
    SelfGameScene::loadSpriteFrameCache();
    picojson::object answer = withAquariumThree();
    GameCore::sharedGameCore()->initSetUp(testsupport::answer(picojson::value(answer).serialize()));
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    WaterBoxManager* boxes = GameCore::sharedGameCore()->getWaterBoxManager_I();
    ASSERT_EQ(boxes->count(), 2);
    WaterBox* third = boxes->getWaterBox(3);
    ASSERT_NE(third, nullptr);

    // The reload brings one new fish into each aquarium.
    int next = 0;
    while (answer.count("fish_" + std::to_string(next))) ++next;
    answer["fish_" + std::to_string(next)] = newFish(1, 901);
    answer["fish_" + std::to_string(next + 1)] = newFish(3, 903);
    httpsServer->answerPage("/page_route.php", "reload",
                            test_support::ServerAnswer::json(picojson::value(answer).serialize()));
    home->foreground();
    for (int i = 0; i < 500 && !fishWithId(third, 903); ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(fishWithId(third, 903), nullptr);
    Fish* shownFish = fishWithId(boxes->getWaterBox(1), 901);
    ASSERT_NE(shownFish, nullptr);
    ASSERT_NE(shownFish->getSprite(), nullptr);
    EXPECT_NE(shownFish->getSprite()->getParent(), nullptr);
    // The frame step runs again.
    EXPECT_TRUE(director()->getScheduler()->isUpdateScheduled(home));
}

bool checksPairs(SelfGameScene* home) {
    return engine::Director::getInstance()->getScheduler()->isScheduled(
        schedule_sel(SelfGameScene::_scheduleCheckPairFish), home);
}

// Tests that a reload the server refuses ends in the reboot verdict, with breeding stopped first.
TEST_F(HomeReloadTest, ARefusedReloadEndsInTheRebootVerdict) {
    for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1"}) PNRecordIO::write(seen, 1);
    signIn();
    SelfGameScene* home = startHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(checksPairs(home));
    httpsServer->answerPage("/page_route.php", "reload", test_support::ServerAnswer::json(R"({"exception":99})"));
    home->foreground();
    for (int i = 0; i < 500 && home->getMessageLayer()->getMessageBoards()->count() == 0; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The restart board, and no failure message of the reload's own.
    EXPECT_EQ(home->getMessageLayer()->getMessageBoards()->count(), 1u);
    EXPECT_FALSE(checksPairs(home));
}

// Tests that every verdict that ends the home scene stops its breeding first.
TEST_F(HomeReloadTest, VerdictsStopTheBreedingFirst) {
    const struct {
        const char* name;
        void (SelfGameScene::*deliver)(const std::string&);
    } cases[] = {
        {"reboot", &SelfGameScene::delegate_reboot},
        {"maintenance", &SelfGameScene::delegate_maintenance},
        {"account moved", &SelfGameScene::delegate_extend},
        {"end of service", &SelfGameScene::delegate_end},
    };
    for (const char* seen : {"waterbox_add_1", "light_add_1", "box_add_1"}) PNRecordIO::write(seen, 1);
    signIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelfGameScene* home = startHome();
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(checksPairs(home));
        (home->*c.deliver)("verdict");
        EXPECT_FALSE(checksPairs(home));
        EXPECT_EQ(currentWaterBox()->getPairBoxes()->count(), 0u);
        EXPECT_EQ(home->getMessageLayer()->getMessageBoards()->count(), 1u);
    }
}

}  // namespace
}  // namespace hometest
