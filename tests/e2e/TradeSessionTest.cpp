// Buying, selling, a birth and growth for diamonds, end to end: after each
// step the client's model holds what the server stored, and a spend the
// player cannot afford or a price the catalogue does not give is refused
// with the money unchanged on both sides.
#include "e2e/E2eFixture.h"

namespace e2etest {
namespace {

// Signs up a new player, then sends real shop calls through the shared server object and checks
// both ends after them. Each call goes through run, and its answer comes back to a handler on
// session, which counts successes and errors and keeps the fish it received in made. The success
// count is cumulative and starts at 1 for the sign-up, so the steps of a test depend on their
// order. expectModelMatchesServer then compares the client's model with the server's state.
class TradeSessionTest : public E2eTest {
protected:
    // A skip or fatal failure in the base set-up does not stop this function by itself, so it is
    // tested before signing up. A failed assertion here keeps the test body from running.
    void SetUp() override {
        E2eTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        account = signUp("Mio");
        ASSERT_EQ(session->successes, 1) << ::testing::PrintToString(log);
    }

    // The price sent is for one fish, whatever the count: two fish go out with buyPrice(1) and
    // cost 2 * buyPrice(1).
    void buyFish(int count) {
        run([&] {
            return Server::sharedServer()->buyFish(1, 0, Fish::buyPrice(1), 0, 0, count, session,
                                                   jsonhandler_sel(Session::onFish));
        });
    }

    Account account;
};

TEST_F(TradeSessionTest, FishAndItemsAreBoughtAndSoldAtTheCataloguePrices) {
    buyFish(2);
    ASSERT_EQ(session->successes, 2) << ::testing::PrintToString(log);
    EXPECT_EQ(player()->getGold(), 1000 - 2 * Fish::buyPrice(1));
    EXPECT_EQ(session->made->count(), 2u);
    expectModelMatchesServer();

    run([&] {
        return Server::sharedServer()->buyItem(64, 0, Item::buyDiamond(64), 0, 1, session,
                                               jsonhandler_sel(Session::onItems));
    });
    ASSERT_EQ(session->successes, 3) << ::testing::PrintToString(log);
    EXPECT_EQ(player()->getDiamond(), 10 - Item::buyDiamond(64));
    ASSERT_EQ(Session::currentWaterBox()->getItems()->count(), 1u);
    expectModelMatchesServer();

    // A young fish sells for what its growth gives, whatever price the client names.
    Fish* fish = static_cast<Fish*>(Session::currentWaterBox()->getFishes()->objectAtIndex(0));
    // Price and gold are read before the sale, because afterwards the fish is out of the aquarium
    // and the gold has changed.
    const int sellPrice = fish->getLastCalculatePrice();
    const int goldBefore = player()->getGold();
    run([&] {
        return Server::sharedServer()->sellFish(fish, session, jsonhandler_sel(Session::onFishSold),
                                                errorhandler_sel(Session::onError),
                                                requesthandler_sel(Session::onOffline));
    });
    ASSERT_EQ(session->successes, 4) << ::testing::PrintToString(log);
    EXPECT_EQ(player()->getGold(), goldBefore + sellPrice);
    EXPECT_EQ(Session::currentWaterBox()->getFishes()->count(), 1u);
    expectModelMatchesServer();

    Item* item = static_cast<Item*>(Session::currentWaterBox()->getItems()->objectAtIndex(0));
    run([&] { return Server::sharedServer()->sellItem(item, session, jsonhandler_sel(Session::onItemSold)); });
    ASSERT_EQ(session->successes, 5) << ::testing::PrintToString(log);
    // goldBefore dates from before the fish was sold, so the expected sum holds both sales.
    EXPECT_EQ(player()->getGold(), goldBefore + sellPrice + Item::sellPrice(64));
    EXPECT_EQ(Session::currentWaterBox()->getItems()->count(), 0u);
    expectModelMatchesServer();
}

TEST_F(TradeSessionTest, ASpendBeyondTheMoneyHeldOrAtAForgedPriceIsRefusedAndMoneyIsUnchanged) {
    // Taken after the sign-up, so it is the state that every refused spend must leave behind.
    const picojson::value before = servers->state(account.id);
    struct Case {
        const char* name;
        std::function<bool()> send;
    };
    const std::vector<Case> cases = {
        // An aquarium costs 100 diamonds; a new player holds 10.
        {"aquarium without the diamonds",
         [&] { return Server::sharedServer()->buyWaterBox(0, 100, session, jsonhandler_sel(Session::onAnswer)); }},
        {"fish at a price below the catalogue's",
         [&] { return Server::sharedServer()->buyFish(1, 0, 1, 0, 0, 1, session, jsonhandler_sel(Session::onFish)); }},
        {"fish for nothing",
         [&] { return Server::sharedServer()->buyFish(1, 0, 0, 0, 0, 1, session, jsonhandler_sel(Session::onFish)); }},
        {"more items than the diamonds pay for",
         [&] {
             // Eleven items cost at least 11 diamonds even at 1 each, more than the 10 held, while
             // the unit price itself is the right one.
             return Server::sharedServer()->buyItem(64, 0, Item::buyDiamond(64), 0, 11, session,
                                                    jsonhandler_sel(Session::onItems));
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Without a new entry, log.back() could be the refusal of the previous case and pass by
        // mistake.
        const std::size_t logged = log.size();
        run(each.send);
        ASSERT_GT(log.size(), logged);
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(log.back().rfind("requestFailed:", 0), 0u) << log.back();
        EXPECT_EQ(player()->getGold(), 1000);
        EXPECT_EQ(player()->getDiamond(), 10);
    }
    EXPECT_EQ(session->successes, 1);
    // Comparing the whole serialized state also catches a stray fish or item, not just changed
    // money.
    EXPECT_EQ(servers->state(account.id).serialize(), before.serialize());
    expectModelMatchesServer();
}

TEST_F(TradeSessionTest, GrowthForDiamondsAndABirthFromTwoGrownFish) {
    buyFish(2);
    ASSERT_EQ(session->made->count(), 2u);
    Fish* first = static_cast<Fish*>(session->made->objectAtIndex(0));
    Fish* second = static_cast<Fish*>(session->made->objectAtIndex(1));
    // A later answer changes what made holds, so the test keeps its own reference to both parents
    // until the birth is checked.
    first->retain();
    second->retain();

    // Growth finished at once costs what the fish shows, 1 diamond this early.
    first->calculateDirectGrowDiamond();
    // Reads the result of the calculation just made, so the calculation has to come first.
    const int diamonds = first->getLastCalculateDirectGrowDiamond();
    EXPECT_EQ(diamonds, 1);
    run([&] { return Server::sharedServer()->directGrowFish(first, session, jsonhandler_sel(Session::onFish)); });
    ASSERT_EQ(session->successes, 3) << ::testing::PrintToString(log);
    EXPECT_EQ(player()->getDiamond(), 10 - diamonds);
    EXPECT_TRUE(first->getFullGrown());
    EXPECT_FALSE(second->getFullGrown());
    expectModelMatchesServer();

    // Too early for a birth: the server refuses and nothing is born.
    run([&] {
        return Server::sharedServer()->bornFish(first, second, session, jsonhandler_sel(Session::onFish),
                                                errorhandler_sel(Session::onError),
                                                requesthandler_sel(Session::onOffline));
    });
    // The refusal arrives through onError and leaves successes at 3, which is why the later birth
    // is expected to bring it to 4.
    EXPECT_EQ(session->errors, 1);
    expectModelMatchesServer();

    // Once both are grown and their wait is over, the pair has a young one.
    passTime(2 * 3600);
    run([&] {
        // Same pair and same handlers as the refused call; only the two hours passed in between
        // differ.
        return Server::sharedServer()->bornFish(first, second, session, jsonhandler_sel(Session::onFish),
                                                errorhandler_sel(Session::onError),
                                                requesthandler_sel(Session::onOffline));
    });
    ASSERT_EQ(session->successes, 4) << ::testing::PrintToString(log);
    ASSERT_EQ(session->made->count(), 1u);
    auto* young = static_cast<Fish*>(session->made->objectAtIndex(0));
    EXPECT_EQ(young->getFishType(), 1);
    EXPECT_FALSE(young->getFullGrown());
    // Two bought fish and the young one make 3, which fills the aquarium for the last step.
    EXPECT_EQ(Session::currentWaterBox()->getFishes()->count(), 3u);
    expectModelMatchesServer();
    first->release();
    second->release();

    // A fourth fish does not fit a level-1 aquarium.
    buyFish(1);
    // The purchase is refused for lack of room, and the model must still match the server with
    // three fish.
    EXPECT_EQ(log.back().rfind("requestFailed:", 0), 0u) << log.back();
    expectModelMatchesServer();
}

}  // namespace
}  // namespace e2etest
