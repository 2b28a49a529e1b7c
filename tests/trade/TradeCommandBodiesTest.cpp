// The exact form bodies of the purchase, sale, birth and growth commands.
#include "TradeCommands.h"
#include "model/GameCore.h"
#include "model/WaterBoxManager.h"

namespace tradetest {
namespace {

using commandtest::common;

// Pins the bodies character for character: each is the common start for the command's page and
// account, followed by the fields listed here. The order of fields counts, and so does the order
// in which the commands arrive. The 3 in "c_w_b_i" is the id of the current aquarium.
TEST_F(TradeCommandTest, BodiesInOrder) {
    const std::vector<std::pair<const char*, std::string>> expected = {
        {"buyFish", "&fish_no=150&kind_type=1&spend_gold=1100&spend_diamond=13&spend_gold_ticket=3&buy_count=2&c_w_b_i=3"},
        {"buyItem", "&item_no=166&spend_gold=1200&spend_diamond=7&spend_gold_ticket=4&buy_count=2&c_w_b_i=3"},
        {"buyExp", "&buy_exp_no=4&spend_gold=250&spend_diamond=30"},
        {"buyWaterBox", "&spend_gold=1500&spend_diamond=100"},
        {"sellFish", "&fish_id=12&fish_no=9&kind_type=1&fish_sell_price=400&c_w_b_i=3"},
        // Per-fish keys by the fish's id, in array order.
        {"sellFishes",
         "&sfs_no_12=9&sfs_sprice_12=400&sfs_kind_12=1&sfs_no_40=150&sfs_sprice_40=2500&sfs_kind_40=0&c_w_b_i=3"},
        // The first parent gives species and kind.
        {"bornFish", "&pair_fish_no=150&pair_1_fish_id=40&pair_2_fish_id=12&pair_fish_kind_type=0&c_w_b_i=3"},
        // The catalogue's price of type 166, nothing kept on the item.
        {"sellItem", "&item_id=88&item_no=166&item_sell_price=9000&c_w_b_i=3"},
        // Positions in the array, not ids.
        {"growFish", "&grow_fish_id_0=40&grow_fish_no_0=150&grow_fish_id_1=12&grow_fish_no_1=9&c_w_b_i=3"},
        {"directGrowFish", "&fish_id=40&fish_no=150&spend_diamond=3&c_w_b_i=3"},
        // 1 + 3 + 5 diamonds.
        {"directGrowFishes", "&sfs_no_12=9&sfs_no_40=150&sfs_no_41=7&spend_diamond=9&c_w_b_i=3"},
        {"lockFish", "&fish_id=41&fish_no=7"},
    };
    // Every command of the fixture needs an entry here, so one added there without an expected
    // body fails at once.
    ASSERT_EQ(expected.size(), commands.size());
    RecordingTarget* target = makeTarget("t");
    std::vector<std::string> bodies;
    for (const auto& entry : expected) {
        // Commands are found by name, so this list need not follow the fixture's order.
        const Command& c = command(commands, entry.first);
        EXPECT_TRUE(c.send(server, target)) << entry.first;
        bodies.push_back(common(c.page, account) + entry.second);
    }
    // The return value of a send only tells that the command was accepted; what was really sent is
    // compared here, all bodies at once.
    EXPECT_EQ(receivedBodies(bodies.size()), bodies);
}

// An empty or null array is no error for these three commands: they still send, without fields for
// a fish and, where diamonds are summed, with a sum of 0.
TEST_F(TradeCommandTest, ArraysStopAtTheEndAndMayBeEmptyOrMissing) {
    RecordingTarget* target = makeTarget("t");
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    const ErrorHandler error = errorhandler_sel(RecordingTarget::onError);
    const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
    // Something that is no fish ends the walk.
    engine::Array* withStranger = fishArray({stock.gold});
    withStranger->addObject(stock.item);
    // This fish comes after the item and must not be sent. A walk that merely skipped the item
    // would add the fields of fish 40 to those of fish 12.
    withStranger->addObject(stock.plain);
    // One array with the fields it must produce in each of the three commands, without the common
    // start.
    struct ArrayCase {
        const char* name;
        engine::Array* fishes;
        const char* sellFields;
        const char* growFields;
        const char* directFields;
    };
    const ArrayCase cases[] = {
        {"empty", engine::Array::create(), "&c_w_b_i=3", "&c_w_b_i=3", "&spend_diamond=0&c_w_b_i=3"},
        {"missing", nullptr, "&c_w_b_i=3", "&c_w_b_i=3", "&spend_diamond=0&c_w_b_i=3"},
        {"non-fish slot", withStranger, "&sfs_no_12=9&sfs_sprice_12=400&sfs_kind_12=1&c_w_b_i=3",
         "&grow_fish_id_0=12&grow_fish_no_0=9&c_w_b_i=3", "&sfs_no_12=9&spend_diamond=1&c_w_b_i=3"},
    };
    std::vector<std::string> bodies;
    for (const ArrayCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(server->sellFishes(c.fishes, target, success, error, offline));
        EXPECT_TRUE(server->growFish(c.fishes, target, success));
        EXPECT_TRUE(server->directGrowFishes(c.fishes, target, success));
        // The bodies are noted in sending order, three for each array and nine in all. The page
        // names differ from the method names: sellFishes goes to "fishes_delete".
        bodies.push_back(common("fishes_delete", account) + c.sellFields);
        bodies.push_back(common("grow_fish", account) + c.growFields);
        bodies.push_back(common("direct_grow_fishes", account) + c.directFields);
    }
    EXPECT_EQ(receivedBodies(bodies.size()), bodies);
}

TEST_F(TradeCommandTest, CachedPricesAreSentAsTheyStand) {
    RecordingTarget* target = makeTarget("t");
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    // The first number is sent as the sale price, the second as the diamonds for growing.
    stock.gold->setLastPrices(650, 2);
    // A cached 0 is a price like any other: growing this fish sends 0 diamonds, not the 3 it costs
    // in the test of all bodies.
    stock.plain->setLastPrices(0, 0);
    // The body must be fixed during the call, since the cached price is set to 0 further down and
    // 650 is still expected. The error and offline handlers may be null.
    EXPECT_TRUE(server->sellFish(stock.gold, target, success, nullptr, nullptr));
    EXPECT_TRUE(server->directGrowFish(stock.plain, target, success));
    // Large cached values do not wrap into a small sum.
    stock.gold->setLastPrices(0, INT32_MAX);
    // The sum of INT32_MAX and 5 has to stop at 2147483647; wrapped to 32 bits it would become
    // -2147483644.
    stock.plain->setLastPrices(0, 5);
    EXPECT_TRUE(server->directGrowFishes(fishArray({stock.gold, stock.plain}), target, success));
    EXPECT_EQ(receivedBodies(3),
              (std::vector<std::string>{
                  common("fish_delete", account) + "&fish_id=12&fish_no=9&kind_type=1&fish_sell_price=650&c_w_b_i=3",
                  common("direct_grow_fish", account) + "&fish_id=40&fish_no=150&spend_diamond=0&c_w_b_i=3",
                  common("direct_grow_fishes", account) + "&sfs_no_12=9&sfs_no_40=150&spend_diamond=2147483647&c_w_b_i=3",
              }));
}

TEST_F(TradeCommandTest, AquariumIdIsTheOwnCurrentOneAlsoDuringAVisit) {
    RecordingTarget* target = makeTarget("t");
    // Aquarium 5 differs from the 3 that is current at the start, so the body shows that the id is
    // read at the time of sending.
    ASSERT_TRUE(GameCore::sharedGameCore()->getWaterBoxManager_I()->switchWaterBox(5));
    // Starts the visit. The sale below must still name the player's own aquarium 5, while the
    // aquarium purchase carries no aquarium id at all.
    GameCore::sharedGameCore()->accessFriend(nullptr);
    EXPECT_TRUE(command(commands, "buyWaterBox").send(server, target));
    EXPECT_TRUE(command(commands, "sellItem").send(server, target));
    EXPECT_EQ(receivedBodies(2), (std::vector<std::string>{
                                     common("buy_waterbox", account) + "&spend_gold=1500&spend_diamond=100",
                                     common("item_delete", account) + "&item_id=88&item_no=166&item_sell_price=9000&c_w_b_i=5",
                                 }));
    // The game core is shared, so the visit is ended before the test leaves it.
    GameCore::sharedGameCore()->accessHome();
}

// A missing single object makes the command return false, unlike a missing array, which is sent as
// an empty one. For a birth either parent may be the missing one, so both places are tried.
TEST_F(TradeCommandTest, NothingIsSentWithoutTheObjectsItNames) {
    RecordingTarget* target = makeTarget("t");
    const JsonHandler success = jsonhandler_sel(RecordingTarget::onSuccess);
    const ErrorHandler error = errorhandler_sel(RecordingTarget::onError);
    const RequestHandler offline = requesthandler_sel(RecordingTarget::onOffline);
    EXPECT_FALSE(server->sellFish(nullptr, target, success, error, offline));
    EXPECT_FALSE(server->bornFish(stock.gold, nullptr, target, success, error, offline));
    EXPECT_FALSE(server->bornFish(nullptr, stock.gold, target, success, error, offline));
    EXPECT_FALSE(server->sellItem(nullptr, target, success));
    EXPECT_FALSE(server->directGrowFish(nullptr, target, success));
    EXPECT_FALSE(server->lockFish(nullptr, target, success));
    // Lets one frame pass, so that a callback put off until then would be in the log before it is
    // checked.
    test_support::stepFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(TradeCommandTest, CommandsAboutTheCurrentAquariumNeedOne) {
    RecordingTarget* target = makeTarget("t");
    // Replaces the fixture's aquariums with none, leaving no current one whose id could be sent.
    setUpAquariums({});
    // Only the commands without "c_w_b_i" still go.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"buyFish", false},  {"buyItem", false},   {"buyExp", true},          {"buyWaterBox", true},
        {"sellFish", false}, {"sellFishes", false}, {"bornFish", false},      {"sellItem", false},
        {"growFish", false}, {"directGrowFish", false}, {"directGrowFishes", false}, {"lockFish", true},
    };
    std::vector<std::string> bodies;
    for (const auto& c : cases) {
        const Command& sent = command(commands, c.first);
        EXPECT_EQ(sent.send(server, target), c.second) << c.first;
        // Holds page names here, not whole bodies, and only for accepted commands: buyExp,
        // buyWaterBox and lockFish, three in all.
        if (c.second) bodies.push_back(sent.page);
    }
    // The number of requests is checked first; the pages are then compared in sending order, so a
    // refused command that still got through would show.
    ASSERT_EQ(receivedBodies(bodies.size()).size(), bodies.size());
    std::vector<std::string> pages;
    for (const auto& request : httpsServer->requests()) pages.push_back(request.field("page"));
    EXPECT_EQ(pages, bodies);
}

}  // namespace
}  // namespace tradetest
