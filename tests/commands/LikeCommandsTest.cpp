// The like page request and giving a like: bodies, flags, and the account
// secret that a like needs.
#include "CommandsFixture.h"
#include "model/FavoriteManager.h"

namespace commandtest {
namespace {

// Pairs a lookup name and a page name with the call that sends the command. favoritePage passes
// the caller's success, error and offline handlers, while favorite passes a success handler alone
// and so relies on the server's defaults for failures. The expected logs in the tests below follow
// from that difference.
std::vector<Command> likeCommands() {
    return {
        {"favoritePage", "favorite_page",
         [](Server* s, RecordingTarget* t) {
             return s->favoritePage(t, jsonhandler_sel(RecordingTarget::onSuccess),
                                    errorhandler_sel(RecordingTarget::onError),
                                    requesthandler_sel(RecordingTarget::onOffline));
         }},
        {"favorite", "favorite",
         [](Server* s, RecordingTarget* t) { return s->favorite(501, 3, t, jsonhandler_sel(RecordingTarget::onSuccess)); }},
    };
}

// The names must match those in likeCommands(). The last column is the log expected when the
// device is offline before sending: favoritePage reaches the caller's handler, written
// "t.offline:none" as no request exists yet, and favorite shows the default message.
std::vector<FlagCase> likeFlagCases() {
    return {
        {"favoritePage", kIndicatorSuccess, kIndicatorCallerFailure, {"t.offline:none"}},
        {"favorite", kIndicatorSuccess, kIndicatorFailure, {"offline:" + std::string(Language::lan(43))}},
    };
}

class LikeCommandsTest : public CommandTest {
protected:
    // A skip or fatal failure in the base SetUp returns from that function alone, so it is tested
    // again here before the player and the secret are touched.
    void SetUp() override {
        CommandTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        signedInPlayer(77, "c77");
        // The plus sign is deliberate: it must arrive as %2B, which shows that the secret is
        // form-encoded.
        storeAccountSecret("s3cr+t");
        answerAll();
    }
    const std::string account = "&member_id=77&code=c77";
};

TEST_F(LikeCommandsTest, LikePageTellsTheRowsHeld) {
    RecordingTarget* target = makeTarget("t");
    FavoriteManager* favorites = GameCore::sharedGameCore()->getFavoriteManager();
    const std::vector<Command> commands = likeCommands();
    std::vector<std::string> expected;

    // Before any ranking was loaded.
    ASSERT_TRUE(command(commands, "favoritePage").send(server, target));
    expected.push_back(common("favorite_page", account) + "&favo_lgt=0&favo_lrgt=0&favo_l_latest_id=0");
    EXPECT_EQ(receivedBodies(expected.size()), expected);

    // Generation times beyond 32 bits travel whole.
    favorites->setRankingGenerateTimestamp(1767225600123LL);
    favorites->setRankingResultGenerateTimestamp(1764547200);
    storeLikeHistoryId(57);
    ASSERT_TRUE(command(commands, "favoritePage").send(server, target));
    expected.push_back(common("favorite_page", account) +
                       "&favo_lgt=1767225600123&favo_lrgt=1764547200&favo_l_latest_id=57");
    EXPECT_EQ(receivedBodies(expected.size()), expected);
}

TEST_F(LikeCommandsTest, LikeSendsItsKeysUnformattedWithTheSecret) {
    RecordingTarget* target = makeTarget("t");
    ASSERT_TRUE(command(likeCommands(), "favorite").send(server, target));
    const std::vector<std::string> bodies = receivedBodies(1);
    // The ids 501 and 3 travel as values only, and the secret s3cr+t becomes s3cr%2Bt.
    EXPECT_EQ(bodies[0], common("favorite", account) + "&fm_id_%d=501&fw_id_%d=3&s_code=s3cr%2Bt");
    EXPECT_EQ(bodies[0].find("fm_id_501"), std::string::npos);
}

TEST_F(LikeCommandsTest, IndicatorFailureMessageAndHandlers) {
    expectFlags(likeCommands(), likeFlagCases());
}

TEST_F(LikeCommandsTest, OfflineBeforeSendingBuildsNothing) {
    expectOffline(likeCommands(), likeFlagCases());
    // Without an offline handler of its own the like page shows the message.
    setOnline(false);
    // Cleared so that the comparison below covers just the one call made with null handlers.
    log.clear();
    EXPECT_FALSE(server->favoritePage(makeTarget("t"), jsonhandler_sel(RecordingTarget::onSuccess), nullptr, nullptr));
    EXPECT_EQ(log, CallLog{offlineMessage()});
}

// Each case gives the log for a quick failure first and for a time-out second. On a quick failure
// favoritePage calls the caller's offline handler with the request, whose key is 0; on a time-out
// both commands end in the reboot message.
TEST_F(LikeCommandsTest, TransportFailures) {
    expectTransportFailures(likeCommands(),
                            {
                                {"favoritePage", {"startRequestIndicator", "t.offline:key=0"},
                                 {"startRequestIndicator", rebootMessage()}},
                                {"favorite", {"startRequestIndicator", offlineMessage()},
                                 {"startRequestIndicator", rebootMessage()}},
                            });
}

// A missing and an empty secret have the same outcome: favorite returns false, shows the reboot
// message and sends nothing. The last case lacks both network and secret, and its offline message
// proves which test runs first.
TEST_F(LikeCommandsTest, LikeWithoutTheSecretClearsTheQueueAndReboots) {
    struct SecretCase {
        const char* name;
        bool stored;
        bool online;
        CallLog expected;
    };
    const SecretCase cases[] = {
        {"entry missing", false, true, {rebootMessage()}},
        {"entry empty", true, true, {rebootMessage()}},
        // The network test comes first.
        {"entry missing while offline", false, false, {offlineMessage()}},
    };
    RecordingTarget* target = makeTarget("t");
    for (const SecretCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp stored a secret, and an earlier case may have stored an empty one, so each case
        // starts from no entry.
        forgetKeychain();
        if (c.stored) storeAccountSecret("");
        setOnline(c.online);
        log.clear();
        EXPECT_FALSE(server->favorite(501, 3, target, jsonhandler_sel(RecordingTarget::onSuccess)));
        EXPECT_EQ(log, c.expected);
    }
    // Gives a wrongly queued request the chance to leave before the empty request list is checked.
    test_support::stepFrame();
    EXPECT_TRUE(httpsServer->requests().empty());
}

TEST_F(LikeCommandsTest, LikeWithoutTheSecretDropsWhatWaits) {
    RecordingTarget* waiting = makeTarget("w");
    RecordingTarget* target = makeTarget("t");
    // The delay keeps the first page request in flight while the second waits behind it and the
    // like is tried.
    httpsServer->answerPage(kRoute, "favorite_page", test_support::ServerAnswer::json("{\"exception\":0}").delayed(300));
    ASSERT_TRUE(server->favoritePage(waiting, jsonhandler_sel(RecordingTarget::onSuccess), nullptr, nullptr));
    ASSERT_TRUE(server->favoritePage(waiting, jsonhandler_sel(RecordingTarget::onSuccess), nullptr, nullptr));
    storeAccountSecret("");
    // Drops what the two page requests logged, so the final log starts with the reboot message.
    log.clear();
    EXPECT_FALSE(server->favorite(501, 3, target, jsonhandler_sel(RecordingTarget::onSuccess)));
    // The one in flight only stops the indicator; the waiting one never leaves.
    deliver();
    // No success entry for "w" may appear: the late answer of the first request is not handed to
    // its caller after the queue was cleared.
    EXPECT_EQ(log, (CallLog{rebootMessage(), "stopIndicator"}));
    EXPECT_EQ(httpsServer->requests().size(), 1u);
}

}  // namespace
}  // namespace commandtest
