// Accounts end to end: sign-up, sign-in with the issued secret, a refused
// secret, a restart of the servers in the middle of a session.
#include "e2e/E2eFixture.h"

namespace e2etest {
namespace {

class AccountSessionTest : public E2eTest {};

TEST_F(AccountSessionTest, SignUpGivesTheStartOfANewPlayerAndTheModelMatchesTheServer) {
    const Account account = signUp("Umi");
    ASSERT_EQ(session->successes, 1) << ::testing::PrintToString(log);
    EXPECT_GT(account.id, 0);
    EXPECT_EQ(account.code.size(), 32u);
    EXPECT_EQ(account.secret.size(), 32u);
    EXPECT_EQ(account.friendCode.size(), 8u);
    EXPECT_EQ(player()->getName(), "Umi");
    EXPECT_EQ(player()->getLevel(), 1);
    EXPECT_EQ(player()->getGold(), 1000);
    EXPECT_EQ(player()->getDiamond(), 10);
    EXPECT_FALSE(GameCore::sharedGameCore()->haveFinishedTutorial());
    ASSERT_EQ(waterBoxes()->count(), 1);
    EXPECT_EQ(waterBoxes()->getCurrentWaterBox()->getWaterBoxId(), 1);
    // The game clock is the server's.
    EXPECT_EQ(GameCore::sharedGameCore()->nowTimeStamp(), kStartClock);
    expectModelMatchesServer();

    // The first launch of the day brings the login bonus into the mailbox.
    InfoRow* bonus = infoOfType(9);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(player()->getLoginCount(), 1);
}

TEST_F(AccountSessionTest, SignInAgainFindsEverythingTheAccountHolds) {
    const Account account = signUp("Sora");
    const std::string restorePassword = player()->getExtendCode();
    EXPECT_EQ(restorePassword.size(), 8u);
    run([&] {
        return Server::sharedServer()->buyFish(1, 0, 10, 0, 0, 2, session, jsonhandler_sel(Session::onFish));
    });
    ASSERT_EQ(session->successes, 2) << ::testing::PrintToString(log);
    signIn(account);
    ASSERT_EQ(session->successes, 3) << ::testing::PrintToString(log);
    EXPECT_EQ(waterBoxes()->getCurrentWaterBox()->getFishes()->count(), 2u);
    EXPECT_EQ(player()->getGold(), 980);
    EXPECT_EQ(player()->getExtendCode(), restorePassword);
    expectModelMatchesServer();
}

TEST_F(AccountSessionTest, AWrongOrMissingSecretIsRefusedAndChangesNothing) {
    const Account account = signUp("Nami");
    const picojson::value before = servers->state(account.id);
    for (const std::string& secret : {std::string("0123456789abcdef0123456789abcdef"), account.secret + "x",
                                      std::string()}) {
        SCOPED_TRACE("secret '" + secret + "'");
        Account forged = account;
        forged.secret = secret;
        const int errors = session->errors;
        signIn(forged);
        EXPECT_EQ(session->errors, errors + 1);
    }
    // A code that is not the account's is refused as well.
    Account wrongCode = account;
    wrongCode.code = std::string(32, 'a');
    const int errors = session->errors;
    signIn(wrongCode);
    EXPECT_EQ(session->errors, errors + 1);
    // The refused sign-ins stored nothing: not even the sign-in time or a login bonus.
    EXPECT_EQ(servers->state(account.id).serialize(), before.serialize());
    signIn(account);
    EXPECT_EQ(player()->getId(), account.id);
    expectModelMatchesServer();
}

TEST_F(AccountSessionTest, ARestartOfTheServersInTheMiddleOfASessionLosesNothing) {
    const Account account = signUp("Kai");
    run([&] { return Server::sharedServer()->buyItem(64, 0, 1, 0, 1, session, jsonhandler_sel(Session::onItems)); });
    run([&] { return Server::sharedServer()->buyFish(1, 0, 10, 0, 0, 1, session, jsonhandler_sel(Session::onFish)); });
    ASSERT_EQ(session->successes, 3) << ::testing::PrintToString(log);
    const picojson::value before = servers->state(account.id);

    servers->restart();
    pointAtServers();
    EXPECT_EQ(servers->state(account.id).serialize(), before.serialize());
    // The session goes on: the next command is answered by the new process.
    run([&] { return Server::sharedServer()->buyFish(1, 0, 10, 0, 0, 1, session, jsonhandler_sel(Session::onFish)); });
    ASSERT_EQ(session->successes, 4) << ::testing::PrintToString(log);
    expectModelMatchesServer();
    signIn(account);
    EXPECT_EQ(waterBoxes()->getCurrentWaterBox()->getFishes()->count(), 2u);
    EXPECT_EQ(waterBoxes()->getCurrentWaterBox()->getItems()->count(), 1u);
    expectModelMatchesServer();
}

}  // namespace
}  // namespace e2etest
