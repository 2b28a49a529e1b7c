// The road of a store purchase: kept on the device as pending, posted to the
// server, forgotten only once the server accepted it, and posted again.
#include "CommandsFixture.h"
#include "Util/PNRecordKeys.h"

namespace commandtest {
namespace {

// The quotes, braces, colon and comma here and the +, / and = in the signature are characters that
// form encoding must change, so a value sent raw would not match kDataBody.
const char kData[] = "{\"orderId\":\"GPA.1\",\"productId\":\"coin_01\"}";
const char kSignature[] = "c2ln+/=";
const char kDataBody[] = "purchase_android_json=%7B%22orderId%22%3A%22GPA.1%22%2C%22productId%22%3A%22coin_01%22%7D"
                         "&purchase_android_signature=c2ln%2B%2F%3D";

// An exception of 0 makes the server's answer an acceptance. With 1 it is a refusal, and its
// message turns up in the log as "requestFailed:bad".
const char kSuccess[] = "{\"exception\":0}";
const char kRefused[] = "{\"exception\":1,\"exception_message\":\"bad\"}";

class ReceiptPostingTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        signedInPlayer(77, "c77");
        core = GameCore::sharedGameCore();
    }

    // Reads both records straight from storage, so the tests see what is kept on the device and
    // not just what the core reports through existOldReceipt().
    static std::pair<std::string, std::string> stored() {
        return {PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj),
                PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPs)};
    }
    // Writes the records without going through the core. Two empty strings reset them, and real
    // texts set up a purchase left over from earlier.
    static void store(const std::string& data, const std::string& signature) {
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, data);
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, signature);
    }
    static std::pair<std::string, std::string> pending() { return {kData, kSignature}; }
    static std::pair<std::string, std::string> nothing() { return {"", ""}; }

    void answerPurchase(const std::string& body) { answer("purchase", body); }

    GameCore* core = nullptr;
};

// Follows one purchase through its whole course: both records are written as soon as it is handed
// over, the answer arrives in deliver(), and then the records are emptied and the amounts saved.
// Free and bought coins are kept apart and added on reading, so 120 and 300 give 420.
TEST_F(ReceiptPostingTest, AcceptedPurchaseIsForgottenAndItsAmountsSaved) {
    answerPurchase("{\"exception\":0,\"gold\":120,\"purchase_gold\":300,\"diamond\":5,\"purchase_diamond\":7,"
                   "\"gold_ticket\":2}");
    core->checkReceiptForAndroid(kData, kSignature);
    // Kept before the answer.
    EXPECT_EQ(stored(), pending());
    EXPECT_TRUE(core->existOldReceipt());
    deliver();
    EXPECT_EQ(receivedBodies(1), (std::vector<std::string>{common("purchase", "&member_id=77&code=c77") + "&" + kDataBody}));
    EXPECT_EQ(log, (CallLog{"startRequestIndicator", "requestSuccess"}));
    EXPECT_EQ(stored(), nothing());
    EXPECT_FALSE(core->existOldReceipt());
    const Player* player = core->getPlayer();
    EXPECT_EQ(player->getSystemGold(), 120);
    EXPECT_EQ(player->getBuyGold(), 300);
    EXPECT_EQ(player->getGold(), 420);
    EXPECT_EQ(player->getSystemDiamond(), 5);
    EXPECT_EQ(player->getBuyDiamond(), 7);
    EXPECT_EQ(player->getGoldTicket(), 2);
}

// Forgetting the purchase depends on acceptance, not on readable amounts. The text "lots" is no
// number, so the 50 coins saved before stay, and the absent purchase_gold leaves the bought coins
// at 0.
TEST_F(ReceiptPostingTest, AnAnswerWithoutAmountsStillForgetsThePurchase) {
    Player* player = core->getPlayer();
    JsonMap before;
    before["gold"] = picojson::value(50.0);
    player->save(before);
    answerPurchase("{\"exception\":0,\"gold\":\"lots\"}");
    core->checkReceiptForAndroid(kData, kSignature);
    deliver();
    EXPECT_EQ(stored(), nothing());
    EXPECT_EQ(player->getSystemGold(), 50);
    EXPECT_EQ(player->getBuyGold(), 0);
}

// One way for a posting to fail. A null body with online set means the connection is reset;
// `seconds` is then how far the clock has moved when the failure is handled, which separates a
// quick failure from a time-out.
struct FailureCase {
    const char* name;
    bool resend;       // postOldReceipt instead of the first posting
    bool online;       // before sending
    const char* body;  // null: the transfer fails after `seconds`
    int64_t seconds;
    CallLog expected;
};

// In every case the purchase must still be pending afterwards. The messages differ by road: a
// first posting shows the reboot message for each failure listed, while a resend shows the offline
// message when the network is missing or drops quickly, the reboot message after a time-out, and
// no message on a refusal.
TEST_F(ReceiptPostingTest, AFailedPostingKeepsThePurchasePending) {
    const std::string reboot = rebootMessage();
    const std::string offline = offlineMessage();
    const FailureCase cases[] = {
        {"first, refused", false, true, kRefused, 0, {"startRequestIndicator", reboot, "requestFailed:bad"}},
        {"first, offline before sending", false, false, nullptr, 0, {reboot}},
        {"first, transfer fails at once", false, true, nullptr, 2, {"startRequestIndicator", reboot}},
        {"first, timed out", false, true, nullptr, 9, {"startRequestIndicator", reboot}},
        {"resend, refused", true, true, kRefused, 0, {"startRequestIndicator", "requestFailed:bad"}},
        {"resend, offline before sending", true, false, nullptr, 0, {offline}},
        {"resend, transfer fails at once", true, true, nullptr, 2, {"startRequestIndicator", offline}},
        {"resend, timed out", true, true, nullptr, 9, {"startRequestIndicator", reboot}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the device offline and the clock advanced, so both are set
        // back before anything is prepared.
        setOnline(true);
        setUpClock(1700000000, 100);
        answerPurchase(c.body ? c.body : kSuccess);
        if (!c.body) httpsServer->answerPage(kRoute, "purchase", test_support::ServerAnswer::connectionReset());
        const std::size_t sentBefore = httpsServer->requests().size();
        // Starting from empty records makes the pending check at the end meaningful for a first
        // posting: the texts can only have been written by checkReceiptForAndroid, even when the
        // device is offline.
        store("", "");
        log.clear();
        setOnline(c.online);
        if (c.resend) {
            // postOldReceipt() takes no arguments and works from the two records, so they must be
            // filled before it is called.
            store(kData, kSignature);
            core->postOldReceipt();
        } else {
            core->checkReceiptForAndroid(kData, kSignature);
        }
        if (c.online) {
            // The clock moves before the failure is delivered. From 100 it goes to 102 for the
            // quick cases and to 109 for the time-outs; the limit lies between those waits.
            setUptime(100 + c.seconds);
            deliver();
            // A reset connection may be tried again by the transport; at least one went.
            EXPECT_GT(httpsServer->requests().size(), sentBefore);
            EXPECT_EQ(httpsServer->requests().back().body, common("purchase", "&member_id=77&code=c77") + "&" + kDataBody);
        }
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(stored(), pending());
        EXPECT_TRUE(core->existOldReceipt());
    }
    // The failures confused nothing: the next accepted posting forgets the purchase.
    setOnline(true);
    answerPurchase(kSuccess);
    core->postOldReceipt();
    deliver();
    EXPECT_EQ(stored(), nothing());
}

TEST_F(ReceiptPostingTest, ARefusedPurchaseIsPostedAgainAfterTheNextSignIn) {
    answerPurchase(kRefused);
    core->checkReceiptForAndroid(kData, kSignature);
    deliver();
    ASSERT_EQ(stored(), pending());

    // The sign-in builds a new core; the purchase is still pending and goes again, the same.
    GameCore::releaseGameCore();
    engine::UserDefault::destroyInstance();
    core = GameCore::sharedGameCore();
    signedInPlayer(77, "c77");
    ASSERT_TRUE(core->existOldReceipt());
    answerPurchase(kSuccess);
    core->postOldReceipt();
    deliver();
    const std::vector<std::string> bodies = receivedBodies(2);
    // Comparing the two bodies with each other shows that neither the purchase texts nor the
    // account fields changed between the postings.
    EXPECT_EQ(bodies[1], bodies[0]);
    EXPECT_EQ(stored(), nothing());
}

// Covers both records empty and each one alone. Half a purchase counts as none: no request goes
// out and no message or indicator appears.
TEST_F(ReceiptPostingTest, NothingIsResentUnlessBothRecordsHoldText) {
    const std::pair<std::string, std::string> records[] = {{"", ""}, {kData, ""}, {"", kSignature}};
    for (const auto& [data, signature] : records) {
        store(data, signature);
        core->postOldReceipt();
    }
    test_support::stepFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(httpsServer->requests().empty());
}

// The records have room for one purchase, so the second overwrites the first while the first is
// still in flight. The first acceptance must therefore leave the records alone, as they no longer
// hold its texts; the second answer alone decides whether they are emptied.
TEST_F(ReceiptPostingTest, ASecondPurchaseBeforeTheFirstAnswerStaysPendingUntilItsOwn) {
    struct OrderCase {
        const char* name;
        const char* secondAnswer;
        bool secondPending;  // after both answers
    };
    const OrderCase cases[] = {
        {"second accepted", kSuccess, false},
        {"second refused", kRefused, true},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        store("", "");
        // Requests pile up over the cases, so each case counts from here: its postings are at
        // sentBefore and sentBefore + 1.
        const std::size_t sentBefore = httpsServer->requests().size();
        // The first answer waits, so the second purchase comes while it is in flight.
        httpsServer->answerPage(kRoute, "purchase",
                                test_support::ServerAnswer::json(kSuccess).delayed(300).onlyOnce());
        // The delayed answer above serves a single request, so this one is left for the second
        // posting.
        answerPurchase(c.secondAnswer);
        core->checkReceiptForAndroid("{\"orderId\":\"first\"}", "c2lnMQ==");
        core->checkReceiptForAndroid("{\"orderId\":\"second\"}", "c2lnMg==");
        EXPECT_EQ(stored(), std::make_pair(std::string("{\"orderId\":\"second\"}"), std::string("c2lnMg==")));

        deliver();  // the first is accepted: the second is still pending
        EXPECT_EQ(stored().second, "c2lnMg==");
        deliver();
        const auto requests = httpsServer->requests();
        ASSERT_EQ(requests.size(), sentBefore + 2);
        EXPECT_EQ(requests[sentBefore].field("purchase_android_signature"), "c2lnMQ==");
        EXPECT_EQ(requests[sentBefore + 1].field("purchase_android_signature"), "c2lnMg==");
        EXPECT_EQ(core->existOldReceipt(), c.secondPending);
    }
}

// After a queue clear the core must not go on expecting an answer for the dropped posting. If it
// did, the acceptance of the second purchase would be matched to the first, and the second would
// stay pending although the server took it.
TEST_F(ReceiptPostingTest, APostingDroppedByAQueueClearDoesNotTakeTheNextAnswer) {
    // The first purchase times out: the reboot clears the queue and its answer never comes.
    setUpClock(1700000000, 100);
    httpsServer->answerPage(kRoute, "purchase", test_support::ServerAnswer::connectionReset());
    core->checkReceiptForAndroid("{\"orderId\":\"first\"}", "c2lnMQ==");
    // Nine seconds after the start at 100, which turns the reset connection into a time-out and so
    // leads to the reboot message.
    setUptime(109);
    deliver();
    ASSERT_EQ(log, (CallLog{"startRequestIndicator", rebootMessage()}));

    // Before the sign-in the host reports another purchase, which the server accepts.
    answerPurchase(kSuccess);
    core->checkReceiptForAndroid(kData, kSignature);
    deliver();
    // The last request must carry the second purchase, so the emptied records below belong to it
    // and not to a late retry of the first.
    EXPECT_EQ(httpsServer->requests().back().field("purchase_android_signature"), kSignature);
    EXPECT_EQ(stored(), nothing());
    EXPECT_FALSE(core->existOldReceipt());
}

}  // namespace
}  // namespace commandtest
