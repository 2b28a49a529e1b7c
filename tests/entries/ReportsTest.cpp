// The host's reports that reach the model: the review consent, a posted share, the push id, push messages, a
// store purchase and a foreground that must not reload.
#include <string>
#include <utility>
#include <vector>

#include "EntriesFixture.h"
#include "Util/PNRecordIO.h"
#include "Util/PNRecordKeys.h"
#include "engine/String.h"
#include "model/Event.h"
#include "model/EventManager.h"
#include "model/GameCoreDelegate.h"
#include "support/QuietGameScene.h"
#include "network/DeviceCore.h"
#include "network/Server.h"

namespace entriestest {
namespace {

// The showing scene, as the game core sees it: it counts shares and keeps the push messages it was asked to show.
class ShareListener : public testsupport::QuietGameScene<> {
public:
    // Copies the key and the text instead of keeping the event, so the list can still be compared
    // after the event has been closed.
    void delegate_showPushMessage(PushEvent* event) override {
        pushesShown.push_back({event->getKey()->getString(), event->getMessage()->getString()});
    }
    void delegate_successTweet() override { ++sharesPosted; }
    int sharesPosted = 0;
    std::vector<std::pair<std::string, std::string>> pushesShown;
};

class ReportsTest : public EntryPointTest {};

// The record is set to 1, not counted up, so a second consent leaves it at 1.
TEST_F(ReportsTest, ReviewConsentIsRecordedOnceAsOne) {
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kReview), 0);
    callVoid("reviewYes");
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kReview), 1);
    callVoid("reviewYes");
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kReview), 1);

    // Flushed at once: a new process on the same device reads it.
    relaunch();
    EXPECT_EQ(PNRecordIO::maxRecord(PNRecordKeys::kReview), 1);
}

// The scene must be registered before the call, as the report goes to the delegate of the shared
// core at that moment. Each report is passed on, with no merging of repeated ones.
TEST_F(ReportsTest, APostedShareReachesTheRegisteredScene) {
    ShareListener scene;
    GameCore::sharedGameCore()->setDelegate(&scene);
    callVoid("postedTweet");
    EXPECT_EQ(scene.sharesPosted, 1);
    callVoid("postedTweet");
    EXPECT_EQ(scene.sharesPosted, 2);
}

// SetUp released the core, so the entry point has to create one. The new core has no delegate, and
// the report must get through without one.
TEST_F(ReportsTest, APostedShareWithoutAGameCoreMakesOneAndTellsNoScene) {
    ASSERT_EQ(GameCore::existingGameCore(), nullptr);
    callVoid("postedTweet");
    ASSERT_NE(GameCore::existingGameCore(), nullptr);
    EXPECT_EQ(GameCore::existingGameCore()->getDelegate(), nullptr);
}

// The token lives in the shared DeviceCore and stays for the whole process, so this test needs to
// be the first to deliver one. The order of its three calls matters too: null, then the real id,
// then another that must be ignored.
TEST_F(ReportsTest, ThePushIdBecomesTheDevicePushToken) {
    ASSERT_FALSE(Server::sharedServer()->getRequestedLaunching());
    DeviceCore* device = DeviceCore::sharedDeviceCore();
    ASSERT_EQ(device->getPushToken(), nullptr) << "another test of this process delivered a token";

    // A null id is no token and leaves room for the real one.
    callWithTexts("setRegistrationId", {std::nullopt});
    EXPECT_EQ(device->getPushToken(), nullptr);

    callWithTexts("setRegistrationId", {u"APA91b-token_1:xyz"});
    ASSERT_NE(device->getPushToken(), nullptr);
    EXPECT_EQ(device->getPushToken()->getCString(), std::string("APA91b-token_1:xyz"));

    // The first token stays for the process.
    callWithTexts("setRegistrationId", {u"another"});
    EXPECT_EQ(device->getPushToken()->getCString(), std::string("APA91b-token_1:xyz"));
}

// The type is matched exactly, so "Friend" with a capital is dropped like an unknown, empty or
// null type. A null message is no reason to drop a push: it is shown with an empty text.
TEST_F(ReportsTest, PushMessagesOfTypeFriendAndMessageAreTakenOthersDropped) {
    ShareListener scene;
    GameCore* core = GameCore::sharedGameCore();
    core->setDelegate(&scene);

    struct Case {
        std::optional<std::u16string> type;
        std::optional<std::u16string> message;
        bool taken;
        std::string expectedType, expectedMessage;
    };
    const std::vector<Case> cases = {
        {u"friend", u"ハナコさんから友達申請が届きました", true, "friend", "ハナコさんから友達申請が届きました"},
        {u"message", u"Your fish are hungry 🐟", true, "message", "Your fish are hungry 🐟"},
        {u"message", std::nullopt, true, "message", ""},
        {u"digup", u"ignored", false, "", ""},
        {u"Friend", u"ignored", false, "", ""},
        {u"", u"ignored", false, "", ""},
        {std::nullopt, u"ignored", false, "", ""},
    };
    // Grows with the cases and is compared as a whole each time, so a push that should have been
    // dropped, or one shown twice, breaks the comparison.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedMessage.empty() ? std::string("(not taken)") : c.expectedMessage);
        callWithTexts("notificationFriendRequest", {c.type, c.message});
        if (c.taken) expected.push_back({c.expectedType, c.expectedMessage});
        // A taken push is shown at once while nothing else runs; its pop-up closes before the next one arrives.
        ASSERT_EQ(scene.pushesShown, expected);
        // Without this the shown push would still count as running, and the next case would not be
        // shown at once. The empty queue afterwards proves that a dropped push was not stored for
        // later either.
        core->closeEvent();
        EXPECT_EQ(core->getEventManager()->pullEvent(), nullptr);
    }
}

// The call creates the core but finds no scene. The push is not queued, so a scene that registers
// later will not see it.
TEST_F(ReportsTest, PushMessagesBeforeASceneRegisteredAreDropped) {
    callWithTexts("notificationFriendRequest", {u"friend", u"from before the sign-in"});
    ASSERT_NE(GameCore::existingGameCore(), nullptr);
    EXPECT_EQ(GameCore::existingGameCore()->getEventManager()->pullEvent(), nullptr);
}

class ReceiptTest : public EntryPointTest {
protected:
    // Both records of the pending purchase as one pair, data first and signature second, so that a
    // test always checks that they belong together.
    static std::pair<std::string, std::string> stored() {
        return {PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPj),
                PNRecordIO::maxRecordString(PNRecordKeys::kAppAndroidPs)};
    }
};

// Data and signature are stored character for character, with the JSON neither parsed nor
// rewritten in the record.
TEST_F(ReceiptTest, AStorePurchaseIsStoredAsPendingAndSurvivesTheProcess) {
    const std::u16string data = u"{\"orderId\":\"GPA.3349-0001\",\"productId\":\"jp.dovu.coin_01\",\"purchaseTime\":1}";
    const std::u16string signature = u"dGhlIHNpZ25hdHVyZQ==";
    ASSERT_FALSE(GameCore::sharedGameCore()->existOldReceipt());
    callWithTexts("checkReceipt", {data, signature});
    EXPECT_EQ(stored(), std::make_pair(std::string("{\"orderId\":\"GPA.3349-0001\",\"productId\":\"jp.dovu.coin_01\","
                                                   "\"purchaseTime\":1}"),
                                       std::string("dGhlIHNpZ25hdHVyZQ==")));
    EXPECT_TRUE(GameCore::sharedGameCore()->existOldReceipt());

    // Drops the core that took the purchase, so the answer below can only come from the records.
    GameCore::releaseGameCore();
    relaunch();
    EXPECT_TRUE(GameCore::sharedGameCore()->existOldReceipt());
    EXPECT_EQ(stored().second, "dGhlIHNpZ25hdHVyZQ==");
}

// There is room for one pending purchase. Both records change together: the second data with the
// first signature would fail here.
TEST_F(ReceiptTest, ASecondPurchaseReplacesTheFirst) {
    callWithTexts("checkReceipt", {u"{\"orderId\":\"first\"}", u"c2lnMQ=="});
    callWithTexts("checkReceipt", {u"{\"orderId\":\"second\"}", u"c2lnMg=="});
    EXPECT_EQ(stored(), std::make_pair(std::string("{\"orderId\":\"second\"}"), std::string("c2lnMg==")));
}

TEST_F(ReceiptTest, APurchaseWithoutDataOrSignatureKeepsThePendingOne) {
    callWithTexts("checkReceipt", {u"{\"orderId\":\"kept\"}", u"a2VwdA=="});
    // Either half null, either half empty, and both null. The stored pair is checked after each
    // call, so writing just the half that was given would show at once.
    const std::vector<std::pair<std::optional<std::u16string>, std::optional<std::u16string>>> incomplete = {
        {std::nullopt, u"c2ln"}, {u"{\"orderId\":\"x\"}", std::nullopt}, {u"", u"c2ln"}, {u"{\"orderId\":\"x\"}", u""},
        {std::nullopt, std::nullopt}};
    for (const auto& [data, signature] : incomplete) {
        callWithTexts("checkReceipt", {data, signature});
        EXPECT_EQ(stored(), std::make_pair(std::string("{\"orderId\":\"kept\"}"), std::string("a2VwdA==")));
    }
    EXPECT_TRUE(GameCore::sharedGameCore()->existOldReceipt());
}

// Writes the records directly, since checkReceipt refuses a half-filled purchase and could not
// produce the middle two rows. The same core is asked each time and must follow the records as
// they change; only the last row, with both texts, counts as pending.
TEST_F(ReceiptTest, NothingIsPendingUnlessBothRecordsHoldText) {
    GameCore* core = GameCore::sharedGameCore();
    const std::vector<std::pair<std::string, std::string>> records = {
        {"", ""}, {"{\"orderId\":\"1\"}", ""}, {"", "c2ln"}, {"{\"orderId\":\"1\"}", "c2ln"}};
    for (const auto& [data, signature] : records) {
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPj, data);
        PNRecordIO::writeString(PNRecordKeys::kAppAndroidPs, signature);
        EXPECT_EQ(core->existOldReceipt(), !data.empty() && !signature.empty()) << data << " / " << signature;
    }
}

// The first call has to create the core itself. The second shows that the entry point sets a state
// and does not toggle it: the answer stays false until changeStatusToValidForegroundRequest is
// called.
TEST_F(ReportsTest, AForegroundRequestMadeInvalidStaysSoUntilTheSceneClearsIt) {
    ASSERT_EQ(GameCore::existingGameCore(), nullptr);
    callVoid("changeStatusToInvalidForegroundRequest");
    GameCore* core = GameCore::existingGameCore();
    ASSERT_NE(core, nullptr);
    EXPECT_FALSE(core->canForegroundRequest());
    callVoid("changeStatusToInvalidForegroundRequest");
    EXPECT_FALSE(core->canForegroundRequest());
    core->changeStatusToValidForegroundRequest();
    EXPECT_TRUE(core->canForegroundRequest());

    // A new core, after the next sign-in, starts allowing it.
    callVoid("changeStatusToInvalidForegroundRequest");
    // The state belongs to the core object and is not stored, so it goes with the released core
    // and the next one starts out valid.
    GameCore::releaseGameCore();
    EXPECT_TRUE(GameCore::sharedGameCore()->canForegroundRequest());
}

}  // namespace
}  // namespace entriestest
