// The event queue through the game core: its order, one event at a time, and what holds events back.
#include <string>
#include <vector>

#include "EventsFixture.h"
#include "engine/Array.h"
#include "model/EventManager.h"

namespace eventstest {
namespace {

using Calls = std::vector<std::string>;

// Adds the recording scene as the core's delegate, so a test queues events, drives the core and
// compares the lines in scene.calls.
class EventQueueTest : public GameCoreTest {
protected:
    void SetUp() override {
        GameCoreTest::SetUp();
        queue = core->getEventManager();
        // Needed before any event can be shown, because the core starts nothing without a scene.
        core->setDelegate(&scene);
    }

    // A new core and store for the next case of a table.
    void restart() {
        // The scene is a member of the fixture and outlives the core, so its lines have to be
        // cleared by hand. The base TearDown is called by name, while SetUp is this class's own,
        // which fetches the new queue and registers the scene again. Pointers taken from the old
        // core are invalid afterwards.
        scene.calls.clear();
        GameCoreTest::TearDown();
        SetUp();
    }

    // Counts the event being shown too, since it stays in the queue until it is closed.
    unsigned queued() const { return queue->getEvents()->count(); }

    EventManager* queue = nullptr;
};

TEST_F(EventQueueTest, TheLoginBonusGoesFirstAndTheRestFollowInTheirOrderOneAtATime) {
    // The login bonus is stacked last on purpose: its place at the front then comes from the queue
    // and not from the order of the calls.
    queue->stackAchievementEvent(5);
    queue->stackDailyEvent(2);
    queue->stackLoginBonusEvent();

    core->event();
    EXPECT_EQ(scene.calls, Calls({"login"}));
    // Asking again while the login bonus shows starts nothing more.
    core->event();
    EXPECT_EQ(scene.calls, Calls({"login"}));
    // All three are still there, because showing an event does not remove it.
    EXPECT_EQ(queued(), 3u);

    closeAndNext();
    EXPECT_EQ(scene.calls, Calls({"login", "achievement 5"}));
    closeAndNext();
    EXPECT_EQ(scene.calls, Calls({"login", "achievement 5", "daily 2"}));
    // This closing removes the last event, and the request after it finds an empty queue, so no
    // fourth line appears.
    closeAndNext();
    EXPECT_EQ(scene.calls.size(), 3u);
    EXPECT_EQ(queued(), 0u);
    EXPECT_FALSE(queue->isEventing());
}

TEST_F(EventQueueTest, EveryKindReachesItsSceneCallWithItsFields) {
    queue->stackFavoriteRankInEvent(2019, 1, 3, 120);
    queue->stackFriendRequestPushEvent("friend", "ハナコさんから友達申請が届きました");
    queue->stackDailyPickupEvent();
    queue->stackInfoEvent();
    queue->stackDailyEvent(0);

    core->event();
    // The first of the five events is shown by the request above, so four closings bring up the
    // rest. Without a login bonus they come in the order in which they were stacked.
    for (int i = 0; i < 4; ++i) closeAndNext();
    EXPECT_EQ(scene.calls, Calls({"rank 2019 1 3 120", "push friend ハナコさんから友達申請が届きました",
                                  "pickup 1 help_event_happy2203.png", "info", "daily 0"}));
}

TEST_F(EventQueueTest, ALoginBonusQueuedWhileAnotherShowsIsNextAndClosingEndsTheShownOne) {
    queue->stackAchievementEvent(7);
    queue->stackDailyEvent(3);
    core->event();
    ASSERT_EQ(scene.calls, Calls({"achievement 7"}));

    // In front of the running event; closing still ends the achievement, not the new head.
    queue->stackLoginBonusEvent();
    core->event();
    EXPECT_EQ(scene.calls, Calls({"achievement 7"}));
    // The queue now holds login, achievement 7 and daily 3, with the second one running. If
    // closing removed the head, the login bonus would be lost and achievement 7 would still be
    // waiting.
    closeAndNext();
    EXPECT_EQ(scene.calls, Calls({"achievement 7", "login"}));
    closeAndNext();
    EXPECT_EQ(scene.calls, Calls({"achievement 7", "login", "daily 3"}));
}

TEST_F(EventQueueTest, ClosingWithoutARunningEventLeavesTheQueueAlone) {
    queue->stackAchievementEvent(1);
    // Nothing has been started yet, so there is no event to end and the waiting achievement must
    // survive.
    core->closeEvent();
    EXPECT_EQ(queued(), 1u);
    core->event();
    EXPECT_EQ(scene.calls, Calls({"achievement 1"}));
}

TEST_F(EventQueueTest, DuringAVisitOnlyChallengeDailyAndPushEventsAreShown) {
    struct Case {
        const char* name;
        // Takes the queue as a parameter because restart() replaces it between cases; a function
        // pointer cannot capture the fixture's current one.
        void (*stack)(EventManager*);
        bool shownDuringVisit;
        const char* call;
    };
    const Case cases[] = {
        {"login bonus", [](EventManager* q) { q->stackLoginBonusEvent(); }, false, "login"},
        {"pickup", [](EventManager* q) { q->stackDailyPickupEvent(); }, false, "pickup 1 help_event_happy2203.png"},
        {"notice", [](EventManager* q) { q->stackInfoEvent(); }, false, "info"},
        {"ranking", [](EventManager* q) { q->stackFavoriteRankInEvent(2026, 11, 1, 999); }, false,
         "rank 2026 11 1 999"},
        {"achievement", [](EventManager* q) { q->stackAchievementEvent(5); }, true, "achievement 5"},
        {"daily", [](EventManager* q) { q->stackDailyEvent(4); }, true, "daily 4"},
        {"push", [](EventManager* q) { q->stackFriendRequestPushEvent("message", "hello"); }, true,
         "push message hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.stack(queue);
        // An achievement may be shown during a visit, so if it does not appear, it is the event in
        // front of it that holds it back.
        queue->stackAchievementEvent(99);  // waits behind the head
        // Starts the visit, which the check below confirms before any event is requested.
        core->accessFriend(nullptr);
        ASSERT_FALSE(core->isHome());

        core->event();
        if (c.shownDuringVisit) {
            EXPECT_EQ(scene.calls, Calls({c.call}));
            closeAndNext();
            EXPECT_EQ(scene.calls, Calls({c.call, "achievement 99"}));
        } else {
            // The waiting head holds back the achievement behind it.
            EXPECT_TRUE(scene.calls.empty());
            EXPECT_FALSE(queue->isEventing());
            // Back home the same head is shown, which proves that the visit only delayed it and
            // did not drop it.
            core->accessHome();
            core->event();
            EXPECT_EQ(scene.calls, Calls({c.call}));
            closeAndNext();
            EXPECT_EQ(scene.calls, Calls({c.call, "achievement 99"}));
        }
        // Achievement 99 is still running here and the core may still be on a visit; a new core
        // starts at home with an empty queue.
        restart();
    }
}

TEST_F(EventQueueTest, AFocusedNativeViewHoldsEventsBackUntilItIsReleased) {
    struct Case {
        const char* name;
        void (*focus)(GameCore*);
    };
    const Case cases[] = {
        {"news web view", [](GameCore* c) { c->focusInfoCustomWebView(); }},
        {"edit box", [](GameCore* c) { c->focusEditBox(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus has to be taken before the request, since it only keeps events from starting.
        c.focus(core);
        queue->stackDailyEvent(1);
        core->event();
        EXPECT_TRUE(scene.calls.empty());
        // A push arriving meanwhile is queued but not shown either.
        core->observedPushMessage("message", "later");
        EXPECT_TRUE(scene.calls.empty());
        EXPECT_EQ(queued(), 2u);

        // Releasing the focus starts the waiting event by itself, with no call to event(). Only
        // one is started: the push stays behind daily 1 until that is closed.
        core->unfocusNativeView();
        EXPECT_EQ(scene.calls, Calls({"daily 1"}));
        closeAndNext();
        EXPECT_EQ(scene.calls, Calls({"daily 1", "push message later"}));
        restart();
    }
}

TEST_F(EventQueueTest, PushMessagesOfTheTwoKnownTypesAreShownAtOnceOthersDropped) {
    struct Case {
        const char* type;
        bool taken;
    };
    // The type is matched exactly, including case, so "Friend" is dropped although "friend" is
    // taken. A dropped message leaves nothing in the queue.
    const Case cases[] = {{"friend", true}, {"message", true}, {"digup", false}, {"Friend", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The core is kept through this table, so the lines of the previous case are cleared and
        // each push that was taken is closed below.
        scene.calls.clear();
        core->observedPushMessage(c.type, "text");
        if (c.taken) {
            // The push appears without a call to event(), because the core asks for the next event
            // itself when a message arrives.
            EXPECT_EQ(scene.calls, Calls({std::string("push ") + c.type + " text"}));
            core->closeEvent();
        } else {
            EXPECT_TRUE(scene.calls.empty());
        }
        EXPECT_EQ(queued(), 0u);
    }
}

TEST_F(EventQueueTest, ClosingAPushStartsNothingUntilTheNextRequest) {
    queue->stackAchievementEvent(3);
    core->observedPushMessage("friend", "request");  // behind the achievement
    core->event();
    closeAndNext();
    ASSERT_EQ(scene.calls, Calls({"achievement 3", "push friend request"}));

    queue->stackDailyEvent(5);
    // closeEvent is called alone here, unlike in closeAndNext, to show that closing ends the push
    // but leaves daily 5 waiting for a request.
    core->closeEvent();
    EXPECT_EQ(scene.calls.size(), 2u);
    core->event();
    EXPECT_EQ(scene.calls.back(), "daily 5");
}

TEST_F(EventQueueTest, APushWhileAnotherEventShowsWaitsItsTurn) {
    queue->stackAchievementEvent(8);
    core->event();
    // The achievement is running, so the push is only queued behind it.
    core->observedPushMessage("message", "m");
    EXPECT_EQ(scene.calls, Calls({"achievement 8"}));
    closeAndNext();
    EXPECT_EQ(scene.calls, Calls({"achievement 8", "push message m"}));
}

TEST_F(EventQueueTest, WithoutASceneNothingStartsAndPushesAreDropped) {
    core->setDelegate(nullptr);
    // A push that arrives without a scene is discarded, whereas the achievement stacked below is
    // kept until a scene is there.
    core->observedPushMessage("friend", "before sign-in");
    EXPECT_EQ(queued(), 0u);

    // An event queued by an answer waits for a scene instead of blocking the queue as shown.
    queue->stackAchievementEvent(2);
    core->event();
    EXPECT_FALSE(queue->isEventing());
    core->setDelegate(&scene);
    core->event();
    EXPECT_EQ(scene.calls, Calls({"achievement 2"}));
}

TEST_F(EventQueueTest, KindAccessorsAnswerOnlyForTheirOwnKind) {
    queue->stackLoginBonusEvent();
    queue->stackAchievementEvent(11);
    queue->stackFriendRequestPushEvent("friend", "x");
    // Reads the head without removing it, which is why the achievement and the push are still at
    // indexes 1 and 2 below.
    Event* login = queue->pullEvent();
    auto* achievement = static_cast<Event*>(queue->getEvents()->objectAtIndex(1));
    auto* push = static_cast<Event*>(queue->getEvents()->objectAtIndex(2));

    EXPECT_EQ(queue->loginBonusEvent(login), login);
    EXPECT_EQ(queue->loginBonusEvent(achievement), nullptr);
    ASSERT_NE(queue->achievementEvent(achievement), nullptr);
    EXPECT_EQ(queue->achievementEvent(achievement)->getAchievementId(), 11);
    EXPECT_EQ(queue->dailyEvent(achievement), nullptr);
    EXPECT_EQ(queue->friendRequestPushEvent(push), push);
    EXPECT_EQ(queue->friendRequestPushEvent(login), nullptr);
    // Null in gives null out, so the result of pullEvent on an empty queue can be passed straight
    // to an accessor.
    EXPECT_EQ(queue->infoEvent(nullptr), nullptr);
    EXPECT_EQ(queue->dailyPickupEvent(nullptr), nullptr);
    EXPECT_EQ(queue->favoriteRankInEvent(push), nullptr);
}

TEST_F(EventQueueTest, APushEventKeepsItsTextsAfterTheCallersStringsAreGone) {
    // Made with new, so the test owns this reference and gives it back with release() at the end.
    auto* event = new PushEvent();
    event->setKey(engine::String::create("friend"));
    event->setMessage(engine::String::create("one"));
    event->setMessage(engine::String::create("two"));
    // Drops the pool's references to the strings, so the key and the second message live on only
    // through the event's own. The second setMessage must also have replaced the first text.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(event->getKey()->getString(), "friend");
    EXPECT_EQ(event->getMessage()->getString(), "two");
    event->release();
}

TEST_F(EventQueueTest, ANoticeIsNeverQueuedFromTheGameCore) {
    // Unlike the queue's own stackInfoEvent, which does add a notice, the core's call leaves the
    // queue as it was.
    core->stackInfoEvent();
    EXPECT_EQ(queued(), 0u);
}

}  // namespace
}  // namespace eventstest
