// Campaign deadlines by the game clock, and the login events of a set-up answer.
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "engine/Array.h"
#include "model/CampaignManager.h"
#include "model/EventManager.h"

namespace eventstest {
namespace {

using Calls = std::vector<std::string>;

// The fixed game time of these tests, in seconds. A JSON number is a double, which holds whole
// numbers of this size exactly, so a deadline at kNow stays distinct from one at kNow + 1.
constexpr int64_t kNow = 1700000000;

class CampaignTest : public GameCoreTest {
protected:
    // The base set-up has to run first, because it creates the core whose clock and campaign
    // manager are used here.
    void SetUp() override {
        GameCoreTest::SetUp();
        setClock(kNow);
        campaigns = core->getCampaignManager();
    }

    CampaignManager* campaigns = nullptr;
};

// Runs each end value through both keys, x_e_t and pickup1, and checks that the other campaign is
// off. One manager serves the whole table, so this also shows that no deadline survives from the
// answer before.
TEST_F(CampaignTest, EachCampaignRunsStrictlyBeforeItsEnd) {
    struct Case {
        const char* name;
        picojson::value end;
        bool running;
    };
    // The comparison is made in whole seconds: kNow + 0.9 is cut to kNow and has already ended.
    // 1e300 does not fit an int64_t and must still count as a far deadline instead of turning
    // negative. The text would lie in the future if it were parsed, so false shows that only JSON
    // numbers count.
    const std::vector<Case> cases = {
        {"one second ahead", picojson::value(static_cast<double>(kNow + 1)), true},
        {"ends this second", picojson::value(static_cast<double>(kNow)), false},
        {"ended", picojson::value(static_cast<double>(kNow - 3600)), false},
        {"fraction truncated to this second", picojson::value(kNow + 0.9), false},
        {"zero", picojson::value(0.0), false},
        {"negative", picojson::value(-5.0), false},
        {"far beyond 64 bits", picojson::value(1e300), true},
        {"text", picojson::value(std::string("1800000000")), false},
        {"object", picojson::value(picojson::object()), false},
        {"null", picojson::value(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonMap limited;
        limited["x_e_t"] = c.end;
        campaigns->initData(limited);
        EXPECT_EQ(campaigns->existLimitItemInShop(), c.running);
        EXPECT_FALSE(campaigns->enablePickupEvent1());

        JsonMap pickup;
        pickup["pickup1"] = c.end;
        campaigns->initData(pickup);
        EXPECT_EQ(campaigns->enablePickupEvent1(), c.running);
        EXPECT_FALSE(campaigns->existLimitItemInShop());
    }
}

TEST_F(CampaignTest, TheClockEndsARunningCampaign) {
    JsonMap answer;
    answer["pickup1"] = picojson::value(static_cast<double>(kNow + 60));
    campaigns->initData(answer);
    EXPECT_TRUE(campaigns->enablePickupEvent1());
    // Only the clock moves here, with no new answer, so the deadline has to be compared at each
    // query and not once in initData.
    setClock(kNow + 60);
    EXPECT_FALSE(campaigns->enablePickupEvent1());
}

TEST_F(CampaignTest, ANewAnswerWithoutADeadlineSwitchesItsCampaignOff) {
    JsonMap both;
    both["x_e_t"] = picojson::value(static_cast<double>(kNow + 100));
    both["pickup1"] = picojson::value(static_cast<double>(kNow + 100));
    campaigns->initData(both);
    ASSERT_TRUE(campaigns->existLimitItemInShop());
    ASSERT_TRUE(campaigns->enablePickupEvent1());

    campaigns->initData(JsonMap());
    EXPECT_FALSE(campaigns->existLimitItemInShop());
    EXPECT_FALSE(campaigns->enablePickupEvent1());

    // Both campaigns are switched on again first, so that _reset has something to clear.
    campaigns->initData(both);
    campaigns->_reset();
    EXPECT_FALSE(campaigns->existLimitItemInShop());
    EXPECT_FALSE(campaigns->enablePickupEvent1());
}

TEST_F(CampaignTest, TheTutorialsEndQueuesThePickupOnlyWhileItRuns) {
    // No deadline has been set yet, so the request must leave the queue empty.
    core->stackPickupEvent();
    EXPECT_EQ(core->getEventManager()->getEvents()->count(), 0u);

    JsonMap answer;
    answer["pickup1"] = picojson::value(static_cast<double>(kNow + 1));
    campaigns->initData(answer);
    core->stackPickupEvent();
    EXPECT_EQ(core->getEventManager()->getEvents()->count(), 1u);
    // The kind accessor gives null for an event of another kind, so a non-null result proves that
    // the queued event is the pickup.
    EXPECT_NE(core->getEventManager()->dailyPickupEvent(core->getEventManager()->pullEvent()), nullptr);
}

// The set-up answer's clock, campaigns and login events, as a sign-in delivers them.
class SetUpEventsTest : public GameCoreTest {
protected:
    // A false loginCount or a pickupEnd of 0 leaves the key out of the answer altogether. The
    // timestamp is present in each answer, because this fixture does not set the clock itself.
    static JsonMap signInAnswer(bool loginCount, int64_t pickupEnd) {
        JsonMap answer;
        answer["timestamp"] = picojson::value(static_cast<double>(kNow));
        if (loginCount) answer["login_count"] = picojson::value(3.0);
        if (pickupEnd) answer["pickup1"] = picojson::value(static_cast<double>(pickupEnd));
        return answer;
    }
};

TEST_F(SetUpEventsTest, LoginCountQueuesTheLoginBonusAndTheRunningPickupBehindIt) {
    struct Case {
        const char* name;
        bool loginCount;
        int64_t pickupEnd;
        Calls shown;
    };
    // In the first case achievement 4 is queued before the set-up, yet the login bonus goes ahead
    // of it and the pickup behind it. The last case shows that a running pickup alone queues
    // nothing without login_count.
    const std::vector<Case> cases = {
        {"login with pickup", true, kNow + 10, {"login", "achievement 4", "pickup 1 help_event_happy2203.png"}},
        {"login, pickup over", true, kNow, {"login", "achievement 4"}},
        {"login, no pickup", true, 0, {"login", "achievement 4"}},
        {"no login, pickup running", false, kNow + 10, {"achievement 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingScene shownScene;
        core->setDelegate(&shownScene);
        // An answer handled before the set-up already queued a challenge.
        core->getEventManager()->stackAchievementEvent(4);
        core->initSetUp(signInAnswer(c.loginCount, c.pickupEnd));
        core->event();
        // The first event is already showing, so three expected lines need three closings: two
        // bring up the next event and the third ends the last one, leaving the queue empty.
        for (size_t i = 1; i < c.shown.size() + 1; ++i) closeAndNext();
        EXPECT_EQ(shownScene.calls, c.shown);
        EXPECT_EQ(core->getEventManager()->getEvents()->count(), 0u);

        // The next case starts from a new, empty core.
        GameCore::releaseGameCore();
        // The old pointer is dead after the release, and the next round needs the new core. The
        // release also comes before shownScene goes out of scope, so no core outlives its scene.
        core = GameCore::sharedGameCore();
    }
}

TEST_F(SetUpEventsTest, ANewCoreHasAnEmptyQueueAndNoCampaigns) {
    core->initSetUp(signInAnswer(true, kNow + 10));
    // Makes sure there was something to lose; otherwise the checks on the new core would prove
    // nothing.
    ASSERT_GT(core->getEventManager()->getEvents()->count(), 0u);
    GameCore::releaseGameCore();
    core = GameCore::sharedGameCore();
    EXPECT_EQ(core->getEventManager()->pullEvent(), nullptr);
    EXPECT_FALSE(core->getCampaignManager()->enablePickupEvent1());
    EXPECT_FALSE(core->getCampaignManager()->existLimitItemInShop());
    EXPECT_TRUE(core->isHome());
}

}  // namespace
}  // namespace eventstest
