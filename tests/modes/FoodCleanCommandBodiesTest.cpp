// The exact form bodies of the food, cleaning and level-up commands, at
// home and in a friend's aquarium.
#include "ModeCommands.h"

namespace modestest {
namespace {

using commandtest::common;

// Each fish sends the time of its last hunger update and then the percentage. Fish 11 shows that a
// percentage of 0 is sent, not left out.
const char kOwnFish[] =
    "&fish_10_hungry_percent_update_timestamp=1700000100&fish_10_hungry_percent=80"
    "&fish_11_hungry_percent_update_timestamp=1699990000&fish_11_hungry_percent=0";
// Takes the place of the player's own fish in both food commands during a visit.
const char kFriendsFish[] = "&fish_50_hungry_percent_update_timestamp=1700000200&fish_50_hungry_percent=35";

// Sends the close and level-up commands of both modes together, so each test can compare the four
// bodies by position.
class FoodCleanCommandBodiesTest : public ModeCommandTest {
protected:
    // The four commands as their callers send them, with the start experience given.
    std::vector<std::string> sendAll(int startExp) {
        RecordingTarget* target = makeTarget("t");
        const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
        const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
        // Only the two close commands take the start experience; the level-up bodies have no
        // start_exp.
        EXPECT_TRUE(server->closeFoodMode(target, startExp, success, offline, offline));
        EXPECT_TRUE(server->closeCleanMode(target, startExp, success, offline, offline));
        EXPECT_TRUE(server->levelupFoodMode(target, success, errorhandler_sel(RecordingTarget::onError), offline));
        EXPECT_TRUE(server->levelupCleanMode(target, success, errorhandler_sel(RecordingTarget::onError), offline));
        // The bodies are counted from the start of the test, so a second call has to wait for
        // eight, not four.
        sentSoFar += 4;
        std::vector<std::string> bodies = receivedBodies(sentSoFar);
        // Just this call's bodies, in sending order: 0 food close, 1 cleaning close, 2 food
        // level-up, 3 cleaning level-up.
        return std::vector<std::string>(bodies.end() - 4, bodies.end());
    }
    // Grows over the calls within one test. GoogleTest builds a new fixture object for each test,
    // so it starts again at 0.
    std::size_t sentSoFar = 0;
};

// A start experience of -1 stands for none given: the close commands then send the current total,
// 620, as start_exp.
TEST_F(FoodCleanCommandBodiesTest, AtHome) {
    EXPECT_EQ(sendAll(-1), (std::vector<std::string>{
                               common("close_food_mode", account) + "&start_exp=620&total_experience=620&c_w_b_i=1" +
                                   kOwnFish,
                               common("close_clean_mode", account) +
                                   "&start_exp=620&total_experience=620&c_w_b_i=1&m_c=5&d_e_g_c=18&d_d_g_c=4",
                               common("level_up", account) + "&level_up_type_food=1&total_experience=620&c_w_b_i=1" +
                                   kOwnFish,
                               common("level_up", account) +
                                   "&level_up_type_clean=1&total_experience=620&c_w_b_i=1&m_c=5&d_e_g_c=18&d_d_g_c=4",
                           }));
    // A start experience that is not negative goes as it is.
    const std::vector<std::string> again = sendAll(0);
    // 0 is a real start value and must not be replaced by the total. The level-up bodies carry no
    // start value, so they are not compared again.
    EXPECT_EQ(again[0], common("close_food_mode", account) + "&start_exp=0&total_experience=620&c_w_b_i=1" + kOwnFish);
    EXPECT_EQ(again[1], common("close_clean_mode", account) +
                            "&start_exp=0&total_experience=620&c_w_b_i=1&m_c=5&d_e_g_c=18&d_d_g_c=4");
}

// A visit adds friend_member_id, before c_w_b_i in the food bodies but after m_c in the cleaning
// ones. The cleaning bodies also lose d_e_g_c and d_d_g_c, the counts sent at home.
TEST_F(FoodCleanCommandBodiesTest, InAFriendsAquarium) {
    visitFriend();
    // The experience is the player's own; the aquarium, its fish and moss the friend's.
    EXPECT_EQ(sendAll(600), (std::vector<std::string>{
                                common("close_food_mode", account) +
                                    "&start_exp=600&total_experience=620&friend_member_id=900&c_w_b_i=2" + kFriendsFish,
                                common("close_clean_mode", account) +
                                    "&start_exp=600&total_experience=620&c_w_b_i=2&m_c=2&friend_member_id=900",
                                common("level_up", account) +
                                    "&level_up_type_food=1&total_experience=620&friend_member_id=900&c_w_b_i=2" +
                                    kFriendsFish,
                                common("level_up", account) +
                                    "&level_up_type_clean=1&total_experience=620&c_w_b_i=2&m_c=2&friend_member_id=900",
                            }));
    // Goes back home before the friend is released, so the core is no longer on the visit when the
    // friend goes.
    core->accessHome();
    core->releaseFriend();
}

// The food commands still go out without fish; their bodies simply end after the aquarium id. The
// cleaning bodies hold no fish keys, so 1 and 3 are not compared.
TEST_F(FoodCleanCommandBodiesTest, AnAquariumWithoutFishSendsNoFishKeys) {
    current->removeFishAll();
    const std::vector<std::string> bodies = sendAll(-1);
    EXPECT_EQ(bodies[0], common("close_food_mode", account) + "&start_exp=620&total_experience=620&c_w_b_i=1");
    EXPECT_EQ(bodies[2], common("level_up", account) + "&level_up_type_food=1&total_experience=620&c_w_b_i=1");
}

TEST_F(FoodCleanCommandBodiesTest, NothingIsSentWithoutAnAquariumOrTheVisitedFriend) {
    RecordingTarget* target = makeTarget("t");
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    // A visit asked for and not yet answered.
    core->accessFriend(nullptr);
    // During an unanswered visit there is no friend's aquarium to report on, and the commands
    // return false instead of falling back to the player's own.
    EXPECT_FALSE(server->closeFoodMode(target, -1, success, nullptr, nullptr));
    EXPECT_FALSE(server->levelupCleanMode(target, success, nullptr, nullptr));
    // Back home first, so that the refusals below come from the missing aquarium and not from the
    // open visit.
    core->accessHome();
    // An empty answer lists no aquariums, so there is no current one for the food, cleaning or
    // edit commands.
    core->initSetUp(testsupport::answer("{}"));
    EXPECT_FALSE(server->closeCleanMode(target, -1, success, nullptr, nullptr));
    EXPECT_FALSE(server->closeFishEditMode(target, success, nullptr, nullptr));
    EXPECT_FALSE(server->closeItemEditModeTypeSync(target, success, nullptr));
    test_support::stepFrame();
    // A refused command calls none of its handlers, not even the success handler it was given.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(httpsServer->requests().empty());
}

}  // namespace
}  // namespace modestest
