// Playing in the aquarium end to end: the tutorial's end, feeding that
// crosses a level line (the game core's own level-up command), the end of
// food mode, experience bought with diamonds, and fish and items moved and
// placed in edit mode.
#include "e2e/E2eFixture.h"

#include "engine/draw/Sprite.h"
#include "model/FishHolder.h"
#include "model/PlayerLevel.h"
#include "support/QuietGameScene.h"

namespace e2etest {
namespace {

class LevelupScene : public testsupport::QuietGameScene<> {
public:
    void delegate_showLevelupBoard(const JsonMap& answer) override {
        boards.push_back(answer);
    }
    std::vector<JsonMap> boards;
};

class PlaySessionTest : public E2eTest {
protected:
    void SetUp() override {
        E2eTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        account = signUpPastTutorial("Hana");
        ASSERT_TRUE(GameCore::sharedGameCore()->haveFinishedTutorial());
        GameCore::sharedGameCore()->setDelegate(&scene);
    }
    void TearDown() override {
        GameCore::sharedGameCore()->clearDelegate(&scene);
        E2eTest::TearDown();
    }

    int storedExperience() { return static_cast<int>(number(servers->state(account.id).get("member"), "total_experience")); }

    // A pellet eaten by the fish, as food mode counts it: 1 experience while the fish was hungry.
    void feed(Fish* fish) {
        if (fish->eat()) player()->getPlayerLevel()->plusExperience(1, PlayerLevel::EXP_TYPE_FOOD);
    }

    Account account;
    LevelupScene scene;
};

TEST_F(PlaySessionTest, FeedingCrossesALevelLineAndTheServerGivesTheLevelUp) {
    run([&] { return Server::sharedServer()->buyFish(1, 0, 10, 0, 0, 2, session, jsonhandler_sel(Session::onFish)); });
    engine::Array* fishes = Session::currentWaterBox()->getFishes();
    ASSERT_EQ(fishes->count(), 2u);
    auto* first = static_cast<Fish*>(fishes->objectAtIndex(0));
    auto* second = static_cast<Fish*>(fishes->objectAtIndex(1));
    for (Fish* fish : {first, second}) fish->setHungryPercent(0);

    // Level 2 begins at 3 experience: the third pellet sends the level-up.
    feed(first);
    feed(first);
    feed(second);
    ASSERT_TRUE(test_support::stepFramesUntil([&] { return !scene.boards.empty(); })) << ::testing::PrintToString(log);
    EXPECT_EQ(player()->getLevel(), 2);
    int bonus = 0;
    EXPECT_TRUE(readJsonInt(scene.boards[0], "levelup_bonus_gold_0", bonus));
    EXPECT_EQ(bonus, 100);
    EXPECT_EQ(player()->fishHolderCount(), 4);
    EXPECT_EQ(storedExperience(), 3);
    expectModelMatchesServer();

    // One more pellet, then the end of food mode confirms it.
    feed(second);
    run([&] {
        return Server::sharedServer()->closeFoodMode(session, 3, jsonhandler_sel(Session::onAnswer),
                                                     requesthandler_sel(Session::onOffline),
                                                     requesthandler_sel(Session::onOffline));
    });
    EXPECT_EQ(storedExperience(), 4);
    const picojson::value stored = servers->state(account.id);
    for (const picojson::value& fish : stored.get("fish").get<picojson::array>()) {
        EXPECT_EQ(number(fish, "hungry_percent"), 50);  // two pellets each
    }
    expectModelMatchesServer();

    // More experience than two fish can have eaten is not taken. The close
    // command is silent and its refusal calls nothing: the reload queued
    // behind it is answered after it.
    player()->getPlayerLevel()->plusExperienceNotLevelup(500);
    const int successes = session->successes;
    ASSERT_TRUE(Server::sharedServer()->closeFoodMode(session, 4, jsonhandler_sel(Session::onAnswer),
                                                      requesthandler_sel(Session::onOffline),
                                                      requesthandler_sel(Session::onOffline)));
    run([&] { return Server::sharedServer()->pushReload(session, jsonhandler_sel(Session::onAnswer)); });
    EXPECT_EQ(session->successes, successes + 1);
    EXPECT_EQ(storedExperience(), 4);
}

TEST_F(PlaySessionTest, ExperienceBoughtWithDiamondsCarriesTheLevelUp) {
    run([&] { return Server::sharedServer()->buyExp(1, 0, 1, session, jsonhandler_sel(Session::onAnswer)); });
    ASSERT_TRUE(hasJsonKey(session->last, "challenge_levelup")) << ::testing::PrintToString(log);
    player()->save(session->last);
    player()->saveTotalExperienceNotLevelup(session->last);
    EXPECT_EQ(player()->getTotalExperience(), 200);
    EXPECT_EQ(player()->getDiamond(), 9);
    expectModelMatchesServer();
    // A pack at another price than the shop's is refused.
    const std::size_t logged = log.size();
    run([&] { return Server::sharedServer()->buyExp(7, 0, 1, session, jsonhandler_sel(Session::onAnswer)); });
    ASSERT_GT(log.size(), logged);
    EXPECT_EQ(log.back().rfind("requestFailed:", 0), 0u);
    expectModelMatchesServer();
}

TEST_F(PlaySessionTest, FishAndItemsMovedToASecondAquariumStayThere) {
    // A second aquarium costs 100 diamonds, given here as a present.
    servers->admin("present", {{"member_id", picojson::value(double(account.id))},
                               {"title", picojson::value("Diamonds")},
                               {"diamond", picojson::value(100.0)}});
    signIn(account);
    run([&] {
        return Server::sharedServer()->receivePresent(infoOfType(30)->getId(), session,
                                                      jsonhandler_sel(Session::onPresent));
    });
    run([&] { return Server::sharedServer()->buyWaterBox(0, 100, session, jsonhandler_sel(Session::onAnswer)); });
    player()->save(session->last);
    ASSERT_NE(waterBoxes()->buyData(session->last), nullptr) << ::testing::PrintToString(log);
    run([&] { return Server::sharedServer()->buyFish(1, 0, 10, 0, 0, 1, session, jsonhandler_sel(Session::onFish)); });
    run([&] {
        return Server::sharedServer()->buyItem(64, 0, 1, 0, 1, session, jsonhandler_sel(Session::onItems));
    });
    expectModelMatchesServer();

    // Edit mode moves the fish to aquarium 2, as the fish edit board does.
    WaterBox* home = Session::currentWaterBox();
    WaterBox* second = waterBoxes()->getWaterBox(2);
    ASSERT_NE(second, nullptr);
    auto* fish = static_cast<Fish*>(home->getFishes()->objectAtIndex(0));
    fish->retain();
    home->removeFish(fish);
    second->getWillFishHolder()->addRow(fish);
    fish->release();
    run([&] {
        return Server::sharedServer()->closeFishEditModeTypeSync(false, session, jsonhandler_sel(Session::onAnswer),
                                                                 requesthandler_sel(Session::onOffline));
    });
    waterBoxes()->fishMovedReload(session->last);
    EXPECT_EQ(home->getFishes()->count(), 0u);
    EXPECT_EQ(second->getFishes()->count(), 1u);
    expectModelMatchesServer();

    // The item is placed elsewhere; the server keeps where it stands.
    auto* item = static_cast<Item*>(home->getItems()->objectAtIndex(0));
    ASSERT_NE(item->getSprite(), nullptr);
    item->getSprite()->setPosition(engine::Director::getInstance()->getWinSize().width / 2 + 120, 210);
    run([&] {
        return Server::sharedServer()->closeItemEditMode(session, jsonhandler_sel(Session::onAnswer),
                                                         requesthandler_sel(Session::onOffline),
                                                         requesthandler_sel(Session::onOffline));
    });
    const picojson::array items = servers->state(account.id).get("items").get<picojson::array>();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(items[0].get("x").get<double>(), 120.0);
    EXPECT_DOUBLE_EQ(items[0].get("y").get<double>(), 210.0);
    signIn(account);
    expectModelMatchesServer();
}

}  // namespace
}  // namespace e2etest
