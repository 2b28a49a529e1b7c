// A sign-in answer's whole road into the model: its bytes through the server
// client's completion and the sign-in handler into the game core, for each
// size of answer up to the largest a player can have. The readers on this
// road read the answer in place, and the handler's own map is the parsed
// answer itself: nothing on the road copies it.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "ModelFixture.h"
#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/network/HttpClient.h"
#include "model/Achievement.h"
#include "model/CampaignManager.h"
#include "model/DailyMission.h"
#include "model/EventManager.h"
#include "model/FriendHolder.h"
#include "model/FriendRow.h"
#include "model/InfoHolder.h"
#include "model/OtherPlayerInfo.h"
#include "model/Player.h"
#include "model/PlayerLevel.h"
#include "model/TimeManager.h"
#include "model/WaterBox.h"
#include "model/WaterBoxManager.h"
#include "support/AnswerRoad.h"
#include "support/AnswerTexts.h"

namespace {

// The readers of the road take the answer by const reference: a by-value
// parameter would copy the whole answer once more for each of them.
template <typename Method>
constexpr bool readsInPlace = false;
template <typename Class, typename... Rest>
constexpr bool readsInPlace<void (Class::*)(const JsonMap&, Rest...)> = true;
static_assert(readsInPlace<decltype(&GameCore::initSetUp)>);
static_assert(readsInPlace<decltype(&GameCore::checkResponseData)>);
static_assert(readsInPlace<decltype(&Player::initPlayerData)>);
static_assert(readsInPlace<decltype(&Player::reloadData)>);
static_assert(readsInPlace<decltype(&Player::save)>);
static_assert(readsInPlace<decltype(&TimeManager::setupData)>);
static_assert(readsInPlace<decltype(&WaterBoxManager::initData)>);
static_assert(readsInPlace<decltype(&CampaignManager::initData)>);
static_assert(readsInPlace<decltype(&Achievement::setupData)>);
static_assert(readsInPlace<decltype(&DailyMission::setupData)>);
static_assert(std::is_same_v<decltype(&FriendHolder::createRowset), engine::Array* (*)(const JsonMap&)>);
static_assert(std::is_same_v<decltype(&InfoHolder::createRowset), engine::Array* (*)(const JsonMap&)>);

struct SizeCase {
    const char* name;
    testsupport::SignInShape shape;
};

class SignInRoadTest : public modeltest::ModelTest, public testing::WithParamInterface<SizeCase> {
protected:
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        ModelTest::TearDown();
    }
};

TEST_P(SignInRoadTest, EveryRowOfTheAnswerReachesTheModel) {
    const testsupport::SignInShape& shape = GetParam().shape;
    const std::string bytes = testsupport::signInAnswerText(shape);
    engine::LogCapture quiet;  // no host here: every host call logs its failure
    auto* target = new testsupport::SignInTarget();
    {
        testsupport::AnswerRoad road;
        testsupport::AnswerRoad::answer(road.queue(target), std::vector<char>(bytes.begin(), bytes.end()));
    }
    ASSERT_EQ(target->signIns, 1);
    EXPECT_EQ(target->errors, 0);
    target->release();

    GameCore* game = core();
    Player* player = game->getPlayer();
    EXPECT_EQ(game->nowTimeStamp(), testsupport::answertexts::kServerTime);
    EXPECT_EQ(player->getId(), 123456);
    EXPECT_EQ(player->getName(), "さかなや");
    EXPECT_EQ(player->getLevel(), PlayerLevel::calculateLevel(603777));
    EXPECT_EQ(player->getGold(), 128000);
    EXPECT_EQ(player->fishHolderCount(), 40);
    ASSERT_EQ(player->getAllFriends()->count(), static_cast<unsigned>(shape.friends));
    auto* firstFriend = static_cast<FriendRow*>(player->getAllFriends()->objectAtIndex(0));
    EXPECT_EQ(firstFriend->getOtherPlayerInfo()->getName()->getString(), "みなみ");
    EXPECT_EQ(player->getInfos()->count(), static_cast<unsigned>(shape.mailboxRows));
    EXPECT_EQ(player->countClearAchievement(), shape.clearedChallenges);
    EXPECT_TRUE(player->isReceivedAchievement(shape.receivedChallenges));
    EXPECT_FALSE(player->isReceivedAchievement(shape.receivedChallenges + 1));
    EXPECT_TRUE(player->getDailyMission()->isClearedMission(5));
    EXPECT_FALSE(player->getDailyMission()->isClearedMission(4));
    EXPECT_EQ(game->getWaterBoxManager_I()->count(), shape.waterBoxes);
    EXPECT_EQ(game->getWaterBoxManager_I()->getCurrentWaterBox()->getWaterBoxId(), 700);
    // "login_count" queues the login bonus, and the pickup campaign runs.
    EXPECT_EQ(game->getEventManager()->getEvents()->count(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SignInRoadTest,
                         testing::Values(SizeCase{"Small", testsupport::smallSignIn()},
                                         SizeCase{"Medium", testsupport::mediumSignIn()},
                                         SizeCase{"Largest", testsupport::largeSignIn()}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

}  // namespace
