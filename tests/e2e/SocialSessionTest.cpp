// Two accounts on one device, end to end: the second is found by its code,
// befriended, visited and liked; presents and the login bonus are taken
// from the mailbox.
#include "e2e/E2eFixture.h"

#include "engine/String.h"
#include "model/FavoriteManager.h"
#include "model/FriendHolder.h"
#include "model/Ranking.h"
#include "model/FriendRow.h"

namespace e2etest {
namespace {

// Drives the social requests through the shared server object and compares the game's model with
// the server's stored state after the steps that change it. Both accounts share one session and
// one player model, so signIn decides whose side the following requests and checks speak for. An
// answer is kept in session->last and, where the test needs it in the model, is applied by hand
// before the comparison. A refusal shows as an unchanged success count, a requestFailed entry at
// the end of the log, or both.
class SocialSessionTest : public E2eTest {
protected:
    FriendRow* friendWithStatus(int status) {
        engine::Array* rows = player()->getFriends(status);
        return rows && rows->count() > 0 ? static_cast<FriendRow*>(rows->objectAtIndex(0)) : nullptr;
    }
};

TEST_F(SocialSessionTest, ASecondAccountIsFoundByCodeBefriendedVisitedAndLiked) {
    const Account umi = signUp("Umi");
    const Account sora = signUp("Sora");
    ASSERT_NE(umi.id, sora.id);

    signIn(umi);
    run([&] {
        return Server::sharedServer()->friendCodeSearch(sora.friendCode, session, jsonhandler_sel(Session::onAnswer));
    });
    int found = 0;
    const JsonMap* result = findJsonObject(session->last, "friend_search_0");
    ASSERT_NE(result, nullptr) << ::testing::PrintToString(log);
    // The id read here is what the friend request below is sent to, so the request depends on the
    // search's answer and not on the id known from sign-up.
    ASSERT_TRUE(readJsonInt(*result, "friend_search_member_id", found));
    EXPECT_EQ(found, sora.id);
    std::string name;
    EXPECT_TRUE(readJsonString(*result, "friend_search_member_name", name));
    EXPECT_EQ(name, "Sora");
    // Rows are numbered from 0, so a missing second row means the code matched exactly one
    // account.
    EXPECT_EQ(findJsonObject(session->last, "friend_search_1"), nullptr);

    // The answer is the new sent-request row, as the friend-action service stores it.
    run([&] { return Server::sharedServer()->friendRequest(found, session, jsonhandler_sel(Session::onAnswer)); });
    FriendRow* sent = FriendHolder::createRow(engine::String::create("friend_0"), session->last);
    ASSERT_NE(sent, nullptr) << ::testing::PrintToString(log);
    // The row built from the answer has to be put into the player's friends before the model can
    // match the server. The asker then holds it under status 1, the asked side sees status 2, and
    // after approval both hold status 3.
    player()->reloadFriend(sent);
    ASSERT_NE(friendWithStatus(1), nullptr);
    expectModelMatchesServer();

    // The other side sees the request in its friends and its mailbox, and approves it.
    signIn(sora);
    FriendRow* request = friendWithStatus(2);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getMemberId(), umi.id);
    ASSERT_NE(infoOfType(1), nullptr);
    expectModelMatchesServer();
    run([&] { return Server::sharedServer()->friendApprovalOk(request, session, jsonhandler_sel(Session::onAnswer)); });
    FriendRow* approved = FriendHolder::createRow(engine::String::create("friend_0"), session->last);
    ASSERT_NE(approved, nullptr) << ::testing::PrintToString(log);
    player()->reloadFriend(approved);
    ASSERT_NE(friendWithStatus(3), nullptr);
    expectModelMatchesServer();
    // Signing in again loads the friend from the server, so status 3 here does not rest on the row
    // applied by hand above.
    signIn(sora);
    ASSERT_NE(friendWithStatus(3), nullptr);
    expectModelMatchesServer();

    // A visit brings the friend's aquariums; a like goes to the visited one.
    signIn(umi);
    FriendRow* friendRow = friendWithStatus(3);
    ASSERT_NE(friendRow, nullptr);
    // The game core is switched to the friend before the visit is requested; accessHome and
    // releaseFriend undo this once the likes are sent.
    GameCore::sharedGameCore()->accessFriend(friendRow);
    run([&] {
        return Server::sharedServer()->visitFriend(friendRow, session, jsonhandler_sel(Session::onVisit),
                                                   errorhandler_sel(Session::onError),
                                                   requesthandler_sel(Session::onOffline));
    });
    Player* visited = GameCore::sharedGameCore()->getFriend();
    ASSERT_NE(visited, nullptr) << ::testing::PrintToString(log);
    EXPECT_EQ(visited->getId(), sora.id);
    EXPECT_EQ(visited->getName(), "Sora");
    ASSERT_NE(GameCore::sharedGameCore()->getWaterBoxManager_You(), nullptr);
    // The aquarium's number is copied while the visited player's data is still held, because it is
    // needed after releaseFriend.
    const int aquarium = GameCore::sharedGameCore()->getWaterBoxManager_You()->getCurrentWaterBox()->getWaterBoxId();
    run([&] {
        return Server::sharedServer()->favorite(sora.id, aquarium, session, jsonhandler_sel(Session::onAnswer));
    });
    // Counted after the first like, so the second one, if refused, leaves the number as it is.
    const int likes = session->successes;
    // One like per aquarium and day.
    run([&] {
        return Server::sharedServer()->favorite(sora.id, aquarium, session, jsonhandler_sel(Session::onAnswer));
    });
    EXPECT_EQ(session->successes, likes);
    // rfind with position 0 tests for a prefix: it gives 0 only when the entry starts with
    // "requestFailed:".
    EXPECT_EQ(log.back().rfind("requestFailed:", 0), 0u) << log.back();
    GameCore::sharedGameCore()->accessHome();
    GameCore::sharedGameCore()->releaseFriend();

    // The state is kept in a local because received refers into it; a reference into the temporary
    // would dangle.
    const picojson::value stored = servers->state(sora.id);
    const picojson::array& received = stored.get("likes_received").get<picojson::array>();
    ASSERT_EQ(received.size(), 1u);
    // The stored row names the giver, Umi, while the list it stands in belongs to Sora.
    EXPECT_EQ(number(received[0], "member_id"), umi.id);
    EXPECT_EQ(number(received[0], "w_i"), aquarium);

    // The like page ranks the month's likes and lists the likes received.
    signIn(sora);
    run([&] {
        return Server::sharedServer()->favoritePage(session, jsonhandler_sel(Session::onAnswer),
                                                    errorhandler_sel(Session::onError),
                                                    requesthandler_sel(Session::onOffline));
    });
    FavoriteManager* likeData = GameCore::sharedGameCore()->getFavoriteManager();
    likeData->initRanking(session->last);
    // Year and month are fixed numbers, so the check needs the server's clock to stand in January
    // 2026.
    EXPECT_EQ(likeData->getRankingYear(), 2026);
    EXPECT_EQ(likeData->getRankingMonth(), 1);
    ASSERT_EQ(likeData->getRankingRowset()->count(), 1u);
    auto* first = static_cast<Ranking*>(likeData->getRankingRowset()->objectAtIndex(0));
    EXPECT_EQ(first->getMemberId(), sora.id);
    EXPECT_EQ(first->getRank(), 1);
    // The refused second like adds no point: one like stored gives one row, rank 1 and 1 point.
    EXPECT_EQ(first->getPoint(), 1);
    const JsonMap* history = findJsonObject(session->last, "favo_h_0");
    ASSERT_NE(history, nullptr);
    int giver = 0;
    EXPECT_TRUE(readJsonInt(*history, "favo_h_mid", giver));
    EXPECT_EQ(giver, umi.id);
    signIn(umi);

    // A like sent with a forged secret is refused and stores nothing.
    dovunative::NativeCodeKeychain::saveData(sora.secret, KeychainEntries::kAccountSecret);
    run([&] { return Server::sharedServer()->favorite(sora.id, aquarium, session, jsonhandler_sel(Session::onAnswer)); });
    EXPECT_EQ(log.back().rfind("requestFailed:", 0), 0u) << log.back();
    // Read from the server's state rather than the game's model: the one like from the visit is
    // still the only one.
    EXPECT_EQ(servers->state(sora.id).get("likes_received").get<picojson::array>().size(), 1u);
}

TEST_F(SocialSessionTest, PresentsAndTheLoginBonusAreTakenOnceFromTheMailbox) {
    const Account account = signUp("Rin");
    servers->admin("present", {{"member_id", picojson::value(double(account.id))},
                               {"title", picojson::value("Welcome gift")},
                               {"coin", picojson::value(300.0)},
                               {"diamond", picojson::value(5.0)}});
    // The present was added on the server after sign-up, so a new sign-in is needed to bring it
    // into the mailbox.
    signIn(account);
    expectModelMatchesServer();
    InfoRow* present = infoOfType(30);
    InfoRow* bonus = infoOfType(9);
    ASSERT_NE(present, nullptr);
    ASSERT_NE(bonus, nullptr);
    // Ids are copied out as plain numbers, since they are used again after the rows have been
    // claimed and the mailbox loaded anew.
    const int presentId = present->getId();
    const int bonusId = bonus->getId();

    run([&] { return Server::sharedServer()->receivePresent(presentId, session, jsonhandler_sel(Session::onPresent)); });
    // The present adds 300 coins and 5 diamonds, so the account had 1000 and 10 before it; the
    // login bonus then adds 100 coins, giving 1400.
    EXPECT_EQ(player()->getGold(), 1300);
    EXPECT_EQ(player()->getDiamond(), 15);
    run([&] {
        return Server::sharedServer()->receiveLoginBonus(bonusId, session, jsonhandler_sel(Session::onPresent));
    });
    EXPECT_EQ(player()->getGold(), 1400);
    expectModelMatchesServer();

    // Taken once: a second claim is refused and changes nothing.
    const int successes = session->successes;
    // The same id is sent again on purpose; a second credit would raise the coins from 1400 to
    // 1700.
    run([&] { return Server::sharedServer()->receivePresent(presentId, session, jsonhandler_sel(Session::onPresent)); });
    EXPECT_EQ(session->successes, successes);
    EXPECT_EQ(player()->getGold(), 1400);

    // The next day's first sign-in brings the next login bonus.
    passTime(24 * 3600);
    signIn(account);
    EXPECT_EQ(player()->getLoginCount(), 2);
    ASSERT_NE(infoOfType(9), nullptr);
    // A different id tells the new day's bonus from the one already taken.
    EXPECT_NE(infoOfType(9)->getId(), bonusId);
    expectModelMatchesServer();
}

}  // namespace
}  // namespace e2etest
