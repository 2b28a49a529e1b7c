/*
 * Checks how the shared notification center delivers a post: by name, optionally by sender, and in
 * a settled way when observers come or go while it runs. Listeners record what they are handed and
 * can run a hook from inside the call, which is how a test changes the list in the middle of a
 * post. The center outlives the tests, so the fixture empties it before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/NotificationCenter.h"
#include "engine/Values.h"

namespace {

using engine::NotificationCenter;
using engine::Ref;

class Listener : public Ref {
public:
    // The object is noted before the hook runs, so a call still counts when the hook unregisters
    // this listener.
    void heard(Ref* object) {
        objects.push_back(object);
        if (onHeard) onHeard();
    }
    std::vector<Ref*> objects;
    std::function<void()> onHeard;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { center->removeEveryObserver(); }
    // Listeners are locals of the tests and no longer exist here. A registration left behind would
    // point at a dead object in the next post.
    void TearDown() override { center->removeEveryObserver(); }

    // A null sender means no filter: such a listener hears posts with any object.
    void listen(Listener& listener, const char* name, Ref* sender = nullptr) {
        center->addObserver(&listener, callfuncO_sel(Listener::heard), name, sender);
    }

    NotificationCenter* center = NotificationCenter::getInstance();
};

TEST_F(NotificationCenterTest, PostReachesTheObserversOfThatNameOnce) {
    Listener first, second, other;
    listen(first, "event_come_to_foreground");
    listen(first, "event_come_to_foreground");  // kept once
    listen(second, "event_come_to_foreground");
    listen(other, "something else");
    engine::Integer payload(3);

    center->postNotification("event_come_to_foreground", &payload);
    EXPECT_EQ(first.objects, (std::vector<Ref*>{&payload}));
    EXPECT_EQ(second.objects, (std::vector<Ref*>{&payload}));
    EXPECT_TRUE(other.objects.empty());
}

TEST_F(NotificationCenterTest, SenderFilterLetsOnlyThatObjectThrough) {
    Listener listener;
    engine::Integer wanted(1), unwanted(2);
    listen(listener, "n", &wanted);
    center->postNotification("n", &unwanted);
    // A post without an object does not match the filter either.
    center->postNotification("n");
    center->postNotification("n", &wanted);
    EXPECT_EQ(listener.objects, (std::vector<Ref*>{&wanted}));
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfDuringAPostIsSafeAndOthersStillHear) {
    Listener quitter, stayer;
    quitter.onHeard = [&] { center->removeObserver(&quitter, "n"); };
    listen(quitter, "n");
    listen(stayer, "n");
    center->postNotification("n");
    center->postNotification("n");
    EXPECT_EQ(quitter.objects.size(), 1u);
    EXPECT_EQ(stayer.objects.size(), 2u);
}

TEST_F(NotificationCenterTest, ObserverRemovedByAnEarlierOneIsNotCalledInThatPost) {
    Listener first, second, late;
    // Observers are called in the order they were added, so this runs before the second one's
    // turn.
    first.onHeard = [&] {
        center->removeAllObservers(&second);
        listen(late, "n");
    };
    listen(first, "n");
    listen(second, "n");
    center->postNotification("n");
    EXPECT_TRUE(second.objects.empty());
    EXPECT_TRUE(late.objects.empty());  // added during the post: from the next one
    // The hook registers the late listener again, but that registration exists already and is kept
    // once, so it hears this post one time.
    center->postNotification("n");
    EXPECT_EQ(late.objects.size(), 1u);
}

TEST_F(NotificationCenterTest, RemoveAllObserversCountsWhatItRemoved) {
    Listener listener;
    listen(listener, "a");
    listen(listener, "b");
    EXPECT_EQ(center->removeAllObservers(&listener), 2);
    EXPECT_FALSE(center->hasObserver(&listener, "a"));
    center->postNotification("a");
    EXPECT_TRUE(listener.objects.empty());
}

}  // namespace
