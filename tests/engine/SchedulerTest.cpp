/*
 * Checks when scheduled timers and per-frame updates fire, in which order, and how long the
 * scheduler holds a reference on its targets. Most tests schedule a Clock, step the director with
 * runUntil, and compare what the clock noted with what is expected; the clock's hook functions let
 * a test schedule or unschedule in the middle of a frame. Tests about long frames or object
 * lifetime call mainLoop directly with a frame length of their own. Node timers run only while the
 * node is entered, so the fixture enters clocks by hand and takes them down again before the base
 * fixture's teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace {

using core_test::DirectorFixture;
using core_test::kFrame;
using engine::Node;
using engine::Scheduler;

// Records the frame time of each firing.
class Clock : public Node {
public:
    // The firing is noted before the hook runs, so a hook that reads times.size() already counts
    // the firing it is in: size 2 means the second one.
    void tick(float dt) {
        times.push_back(now);
        dts.push_back(dt);
        if (onTick) onTick();
    }
    void other(float) { ++others; }
    void update(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }

    // Written by runUntil before each frame. A test that calls mainLoop itself leaves it
    // unchanged, so such a test looks at dts or at counts instead of times.
    float now = 0.f;
    std::vector<float> times;
    std::vector<float> dts;
    int others = 0;
    int updates = 0;
    std::function<void()> onTick;
    std::function<void()> onUpdate;
};

class SchedulerTest : public DirectorFixture {
protected:
    // Each clock still has the reference from its new, given back here. onExit goes only to clocks
    // that are running, and cleanup comes before release because the clock may be gone after it. A
    // node that a test releases itself must stay out of the list, or it would be released twice.
    void TearDown() override {
        for (Clock* clock : clocks) {
            if (clock->isRunning()) clock->onExit();
            clock->cleanup();
            clock->release();
        }
        DirectorFixture::TearDown();
    }

    // A clock held by the test, not yet entered.
    Clock* idleClock() {
        auto* clock = new Clock();
        clocks.push_back(clock);
        return clock;
    }
    // A clock entered by hand, so its timers run without a parent.
    Clock* enteredClock() {
        Clock* clock = idleClock();
        clock->onEnter();
        return clock;
    }
    // Steps frames of kFrame until `until` seconds, telling the clocks the
    // time each frame ends at.
    void runUntil(float until) {
        // elapsed is kept between calls, so until counts from the start of the test: runUntil(1.f)
        // followed by runUntil(1.25f) steps only the last quarter second. The small tolerance
        // keeps rounding in the sum from dropping the final frame.
        while (elapsed + kFrame <= until + 1e-6f) {
            elapsed += kFrame;
            // Set before the frame runs, since the callbacks read it during mainLoop.
            for (Clock* clock : clocks) clock->now = elapsed;
            director->mainLoop(kFrame);
        }
    }

    std::vector<Clock*> clocks;
    float elapsed = 0.f;
};

// One row of the timer table. repeat counts the firings after the first, so 2 means three in all.
// A delay above zero sets the time of the first firing; with a delay of 0 it comes after one
// interval. An interval of 0 fires on each frame.
struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<float> firings;  // frame end times, over 2 seconds
};

class TimerTableTest : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

// Two seconds bound the run: the endless timer shows 8 firings because 8 quarters fit, while the
// counted ones stop by themselves. Times are compared exactly, so an expected time has to be the
// end of a frame.
TEST_P(TimerTableTest, FiresTheStatedNumberOfTimesAtTheStatedTimes) {
    const TimerCase& c = GetParam();
    Clock* clock = enteredClock();
    clock->schedule(schedule_sel(Clock::tick), c.interval, c.repeat, c.delay);
    runUntil(2.f);
    EXPECT_EQ(clock->times, c.firings) << c.name;
}

// Gives count evenly spaced times: every(0.25f, 0.25f, 3) is 0.25, 0.5, 0.75.
std::vector<float> every(float first, float step, int count) {
    std::vector<float> times;
    for (int i = 0; i < count; ++i) times.push_back(first + step * i);
    return times;
}

// With interval 0.5, repeat 2 and delay 0.125 the firings fall at 0.125, 0.125 + 0.5 = 0.625 and
// 1.125: the delay replaces the first interval and is not added to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerTableTest,
    ::testing::Values(
        TimerCase{"forever every quarter", 0.25f, engine::kRepeatForever, 0.f, every(0.25f, 0.25f, 8)},
        TimerCase{"repeat 2 fires 3 times", 0.25f, 2, 0.f, every(0.25f, 0.25f, 3)},
        TimerCase{"repeat 0 fires once", 0.5f, 0, 0.f, {0.5f}},
        TimerCase{"first delay then interval", 0.5f, 2, 0.125f, {0.125f, 0.625f, 1.125f}},
        TimerCase{"once after a delay", 0.f, 0, 0.75f, {0.75f}},
        TimerCase{"every frame three times", 0.f, 2, 0.f, every(kFrame, kFrame, 3)},
        TimerCase{"every frame after a delay", 0.f, 1, 1.5f, {1.5f, 1.5f + kFrame}},
        TimerCase{"repeat 10 fires 11 times", 0.125f, 10, 0.f, every(0.125f, 0.125f, 11)}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(SchedulerTest, OnceTimerOfTheNodeApi) {
    Clock* clock = enteredClock();
    clock->scheduleOnce(schedule_sel(Clock::tick), 0.5f);
    runUntil(2.f);
    EXPECT_EQ(clock->times, (std::vector<float>{0.5f}));
    // After its single firing the timer must also be gone from the scheduler, not merely silent.
    EXPECT_FALSE(director->getScheduler()->isScheduled(schedule_sel(Clock::tick), clock));
}

TEST_F(SchedulerTest, SchedulingAgainUpdatesTheTimerInsteadOfAddingOne) {
    Clock* clock = enteredClock();
    clock->schedule(schedule_sel(Clock::tick), 0.25f);
    // Changes the interval of the existing timer, giving 0.5, 1, 1.5 and 2. A second timer next to
    // the first would add firings at 0.25, 0.75 and so on.
    clock->schedule(schedule_sel(Clock::tick), 0.5f);
    runUntil(2.f);
    EXPECT_EQ(clock->times, every(0.5f, 0.5f, 4));
}

TEST_F(SchedulerTest, UnschedulingFromInsideTheCallbackStopsIt) {
    Clock* clock = enteredClock();
    clock->onTick = [clock] {
        if (clock->times.size() == 2) clock->unschedule(schedule_sel(Clock::tick));
    };
    clock->schedule(schedule_sel(Clock::tick), 0.25f);
    runUntil(2.f);
    EXPECT_EQ(clock->times.size(), 2u);
}

TEST_F(SchedulerTest, OnceTimerMayScheduleItselfAgainFromItsCallback) {
    Clock* clock = enteredClock();
    clock->onTick = [clock] {
        // Firings 1 and 2 schedule the next one and the third does not. The scheduler must not
        // remove the new timer when it finishes the one that is just firing.
        if (clock->times.size() < 3) clock->scheduleOnce(schedule_sel(Clock::tick), 0.5f);
    };
    clock->scheduleOnce(schedule_sel(Clock::tick), 0.5f);
    runUntil(2.f);
    EXPECT_EQ(clock->times, (std::vector<float>{0.5f, 1.f, 1.5f}));
}

TEST_F(SchedulerTest, LongFrameFiresOncePerIntervalItCovers) {
    Clock* clock = enteredClock();
    clock->schedule(schedule_sel(Clock::tick), 0.25f);
    // One second covers four intervals, and each firing gets the interval 0.25 as its dt, not the
    // frame length of 1. The 0.125 that follows is half an interval and adds nothing.
    director->mainLoop(1.f);
    EXPECT_EQ(clock->dts, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
    director->mainLoop(0.125f);
    EXPECT_EQ(clock->dts.size(), 4u);
}

TEST_F(SchedulerTest, VeryLongFrameDoesNotReplayEveryMissedFiring) {
    Clock* clock = enteredClock();
    clock->schedule(schedule_sel(Clock::tick), 0.25f);
    director->mainLoop(3600.f);  // back from an hour in the background
    // An hour holds 3600 / 0.25 = 14400 intervals, yet only 60 firings are made and the rest are
    // dropped, not saved for later frames. The next one comes after 0.125 + 0.125 = 0.25 seconds,
    // a whole interval.
    EXPECT_EQ(clock->dts.size(), 60u);
    director->mainLoop(0.125f);
    EXPECT_EQ(clock->dts.size(), 60u);
    director->mainLoop(0.125f);  // the timer keeps its rhythm
    EXPECT_EQ(clock->dts.size(), 61u);
}

TEST_F(SchedulerTest, UnscheduleAllStopsTimersAndUpdate) {
    Clock* clock = enteredClock();
    clock->schedule(schedule_sel(Clock::tick), 0.25f);
    clock->schedule(schedule_sel(Clock::other));
    clock->scheduleUpdate();
    runUntil(0.25f);
    EXPECT_EQ(clock->times.size(), 1u);
    clock->unscheduleAllSelectors();
    // These counts depend on how many frames of kFrame fit into a quarter second, so they are
    // noted here instead of being written as numbers.
    const int updates = clock->updates, others = clock->others;
    runUntil(1.f);
    EXPECT_EQ(clock->times.size(), 1u);
    EXPECT_EQ(clock->updates, updates);
    EXPECT_EQ(clock->others, others);
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    std::vector<int> order;
    Clock* late = enteredClock();
    Clock* early = enteredClock();
    Clock* middle = enteredClock();
    late->onUpdate = [&] { order.push_back(3); };
    early->onUpdate = [&] { order.push_back(1); };
    middle->onUpdate = [&] { order.push_back(2); };
    middle->onTick = [&] { order.push_back(4); };
    // The timer is scheduled before the updates and must still come last. The updates too are
    // scheduled out of order, so only their priorities, 5, -5 and the default between them, can
    // give 1, 2, 3.
    middle->schedule(schedule_sel(Clock::tick));
    late->scheduleUpdateWithPriority(5);
    early->scheduleUpdateWithPriority(-5);
    middle->scheduleUpdate();
    runUntil(kFrame);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

// Equal priorities run in the order they were scheduled, also when entries of
// other priorities come in between, out of order.
TEST_F(SchedulerTest, UpdatesOfOnePriorityRunInArrivalOrder) {
    struct Scheduled {
        int id;
        int priority;
    };
    // Grouped by priority this gives 3, 6 at -5, then 1, 2, 4, 7 at 0, then 5, 8 at 7. The second
    // frame must repeat it.
    const Scheduled schedule[] = {{1, 0}, {2, 0}, {3, -5}, {4, 0}, {5, 7}, {6, -5}, {7, 0}, {8, 7}};
    std::vector<int> order;
    for (const Scheduled& s : schedule) {
        Clock* clock = enteredClock();
        clock->onUpdate = [&order, id = s.id] { order.push_back(id); };
        clock->scheduleUpdateWithPriority(s.priority);
    }
    runUntil(kFrame);
    EXPECT_EQ(order, (std::vector<int>{3, 6, 1, 2, 4, 7, 5, 8}));
    order.clear();
    runUntil(2 * kFrame);
    EXPECT_EQ(order, (std::vector<int>{3, 6, 1, 2, 4, 7, 5, 8}));
}

TEST_F(SchedulerTest, UpdateScheduledDuringAFrameRunsFromTheNextOne) {
    Clock* first = enteredClock();
    Clock* added = enteredClock();
    // At -10 the added clock would come before first, whose turn has already begun, so it has to
    // wait. In frame two it runs once before first schedules it again; that repeated call at the
    // same priority must not give it a second run.
    first->onUpdate = [&] { added->scheduleUpdateWithPriority(-10); };
    first->scheduleUpdate();
    runUntil(kFrame);
    EXPECT_EQ(added->updates, 0);
    runUntil(2 * kFrame);
    EXPECT_EQ(added->updates, 1);
}

// An update taken off and put on again, at another priority, between frames,
// from another target's update or from its own: once a frame, in the new order.
TEST_F(SchedulerTest, UpdateScheduledAgainRunsOncePerFrameAtItsNewPriority) {
    std::vector<char> order;
    Clock* a = enteredClock();
    Clock* b = enteredClock();
    a->onUpdate = [&] { order.push_back('a'); };
    b->onUpdate = [&] { order.push_back('b'); };
    a->scheduleUpdateWithPriority(0);
    b->scheduleUpdateWithPriority(10);
    runUntil(kFrame);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));

    order.clear();
    b->unscheduleUpdate();
    b->scheduleUpdateWithPriority(-10);
    runUntil(2 * kFrame);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a'}));

    // b runs first and moves a before itself: a still runs once this frame.
    order.clear();
    b->onUpdate = [&] {
        order.push_back('b');
        a->unscheduleUpdate();
        a->scheduleUpdateWithPriority(-20);
        // Replacing onUpdate destroys the closure that is running, so this stays its last
        // statement.
        b->onUpdate = [&] { order.push_back('b'); };
    };
    runUntil(3 * kFrame);
    EXPECT_EQ(order, (std::vector<char>{'b'})) << "a, put on again during the frame, waits for the next";
    order.clear();
    runUntil(4 * kFrame);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));

    // a takes everything of its own off and puts its update back on.
    order.clear();
    a->onUpdate = [&] {
        order.push_back('a');
        a->unscheduleAllSelectors();
        a->scheduleUpdateWithPriority(20);
        a->onUpdate = [&] { order.push_back('a'); };
    };
    // Two frames: in frame 5 a still runs at -20, before b, and moves itself to 20 without a
    // second run; in frame 6 b at -10 comes first.
    runUntil(6 * kFrame);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b', 'b', 'a'}));
    // a ran in frames 1, 2, 4, 5 and 6 and missed frame 3, where b moved it; b ran in all six.
    EXPECT_EQ(a->updates, 5);
    EXPECT_EQ(b->updates, 6);
}

// Many targets dropped one by one outside a frame are each released at once,
// and the scheduler goes on working for the rest.
TEST_F(SchedulerTest, TargetsDroppedOutsideAFrameAreReleasedAtOnce) {
    struct Counter : engine::Ref {
        void tick(float) { ++ticks; }
        int ticks = 0;
    };
    Scheduler* scheduler = director->getScheduler();
    std::vector<Counter*> counters;
    for (int i = 0; i < 100; ++i) {
        counters.push_back(new Counter());
        scheduler->scheduleSelector(schedule_sel(Counter::tick), counters.back(), 0.25f, false);
    }
    for (int i = 0; i < 90; ++i) {
        scheduler->unscheduleSelector(schedule_sel(Counter::tick), counters[i]);
        // The one reference left is the one from new: the scheduler gives its own back inside
        // unscheduleSelector, with no frame in between.
        EXPECT_EQ(counters[i]->getReferenceCount(), 1u) << i;
        EXPECT_FALSE(scheduler->isScheduled(schedule_sel(Counter::tick), counters[i]));
    }
    // Three cases are checked after the frame: counters[0] was dropped and comes back, counters[1]
    // stays dropped, counters[95] was never dropped.
    scheduler->scheduleSelector(schedule_sel(Counter::tick), counters[0], 0.25f, false);
    director->mainLoop(0.25f);
    EXPECT_EQ(counters[0]->ticks, 1);
    EXPECT_EQ(counters[1]->ticks, 0);
    EXPECT_EQ(counters[95]->ticks, 1);
    scheduler->unscheduleAll();
    for (Counter* counter : counters) {
        EXPECT_EQ(counter->getReferenceCount(), 1u);
        counter->release();
    }
}

TEST_F(SchedulerTest, RunningUnparentedNodeFiresItsTimerAndANodeNeverEnteredWaits) {
    Clock* entered = enteredClock();
    Clock* idle = idleClock();
    entered->schedule(schedule_sel(Clock::tick), 0.5f);
    idle->schedule(schedule_sel(Clock::tick), 0.5f);
    runUntil(1.f);
    EXPECT_EQ(entered->times.size(), 2u);
    EXPECT_TRUE(idle->times.empty());

    idle->onEnter();  // entering resumes what was scheduled before
    runUntil(1.5f);
    // The clock entered at 1.0 and its interval counts from there; the time spent waiting is
    // neither counted nor made up for.
    EXPECT_EQ(idle->times, (std::vector<float>{1.5f}));
}

TEST_F(SchedulerTest, PausingANodeHoldsOnlyItsOwnTimers) {
    Clock* parent = enteredClock();
    Clock* child = idleClock();
    parent->addChild(child);  // enters: the parent runs
    parent->schedule(schedule_sel(Clock::tick), 0.25f);
    child->schedule(schedule_sel(Clock::tick), 0.25f);

    // The pause belongs to this one target and is not passed down: the child goes on and fires in
    // all four quarters up to 1 second.
    parent->pauseSchedulerAndActions();
    EXPECT_TRUE(director->getScheduler()->isTargetPaused(parent));
    runUntil(1.f);
    EXPECT_TRUE(parent->times.empty());
    EXPECT_EQ(child->times.size(), 4u);

    parent->resumeSchedulerAndActions();
    runUntil(1.25f);
    EXPECT_EQ(parent->times, (std::vector<float>{1.25f}));  // paused time does not count
}

TEST_F(SchedulerTest, ExitPausesAndEnterResumes) {
    Clock* clock = enteredClock();
    clock->schedule(schedule_sel(Clock::tick), 0.25f);
    runUntil(0.25f);
    clock->onExit();
    runUntil(1.f);
    EXPECT_EQ(clock->times.size(), 1u);
    clock->onEnter();
    runUntil(1.25f);
    // The 0.75 seconds outside bring no late firings; the timer goes on with a full interval after
    // onEnter at 1.0.
    EXPECT_EQ(clock->times, (std::vector<float>{0.25f, 1.25f}));
}

TEST_F(SchedulerTest, PendingTimerKeepsItsTargetAliveUntilItHasFired) {
    bool freed = false;
    struct Mortal : Clock {
        explicit Mortal(bool* f) : freed(f) {}
        ~Mortal() override { *freed = true; }
        bool* freed;
    };
    // Kept out of the clocks list, since the test gives up its reference itself and TearDown would
    // otherwise touch a freed object.
    auto* mortal = new Mortal(&freed);
    mortal->onEnter();
    mortal->scheduleOnce(schedule_sel(Clock::tick), 0.5f);
    mortal->release();  // only the timer holds it now
    director->mainLoop(0.25f);
    EXPECT_FALSE(freed);
    director->mainLoop(0.25f);
    EXPECT_TRUE(freed);
}

TEST_F(SchedulerTest, TargetFreedOnlyAfterTheCallbackThatUnschedulesIt) {
    bool freed = false;
    // Starts as true so that the test also fails if the callback never runs.
    bool freedInsideCallback = true;
    struct Mortal : Clock {
        explicit Mortal(bool* f) : freed(f) {}
        ~Mortal() override { *freed = true; }
        bool* freed;
    };
    auto* mortal = new Mortal(&freed);
    mortal->onEnter();
    mortal->onTick = [&] {
        // This takes away the scheduler's last reason to hold the target, while tick and onTick,
        // both members of it, are still running. The reference therefore has to last until the
        // callback has returned, and be given back by the end of the frame.
        mortal->unscheduleAllSelectors();
        freedInsideCallback = freed;
    };
    mortal->schedule(schedule_sel(Clock::tick), 0.25f);
    mortal->release();
    director->mainLoop(0.25f);
    EXPECT_FALSE(freedInsideCallback);
    EXPECT_TRUE(freed);
}

TEST_F(SchedulerTest, SchedulerWorksForPlainReferenceCountedTargets) {
    struct Counter : engine::Ref {
        void tick(float) { ++ticks; }
        int ticks = 0;
    };
    auto* counter = new Counter();
    Scheduler* scheduler = director->getScheduler();
    scheduler->scheduleSelector(schedule_sel(Counter::tick), counter, 0.25f, false);
    // One reference is from new and one is held by the scheduler.
    EXPECT_EQ(counter->getReferenceCount(), 2u);
    director->mainLoop(0.5f);
    EXPECT_EQ(counter->ticks, 2);
    scheduler->pauseTarget(counter);
    director->mainLoop(0.5f);
    EXPECT_EQ(counter->ticks, 2);
    scheduler->unscheduleAllForTarget(counter);
    EXPECT_EQ(counter->getReferenceCount(), 1u);
    counter->release();
}

}  // namespace
