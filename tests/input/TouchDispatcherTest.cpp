/*
 * Checks how a TouchDispatcher passes injected touches to handlers by priority, claim and swallow
 * flag, and what happens when handlers register, leave, cancel or claim while it is calling them.
 * The recording handlers write their name and the event to one shared log, which a case compares
 * with the expected order and empties through take() between steps. What a handler does inside a
 * call is scripted by assigning its began, moved, ended or cancelled function. Changes made during
 * a dispatch are applied when the outermost dispatch ends, and reference counts show when the
 * dispatcher really lets a handler go.
 */
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/Set.h"
#include "engine/input/TouchDispatcher.h"

using engine::Touch;
using engine::TouchDispatcher;
using input_test::CallLog;
using input_test::RecordingHandler;

namespace {

class TouchDispatcherTest : public ::testing::Test {
protected:
    // The dispatcher goes first and gives up its references, then the case drops its own. A
    // handler still alive after that was retained somewhere and not released.
    void TearDown() override {
        dispatcher->release();
        for (RecordingHandler* handler : owned) handler->release();
        EXPECT_EQ(alive, 0) << "a handler leaked";
    }

    // A handler owned by the case (one reference), not yet registered.
    RecordingHandler* make(const std::string& name, bool claims = true) {
        auto* handler = new RecordingHandler(name, &log, claims, &alive);
        owned.push_back(handler);
        return handler;
    }
    // Leaves the handler with two references, one for owned and one for the dispatcher; the
    // reference count checks below build on this.
    RecordingHandler* add(const std::string& name, int priority, bool swallows, bool claims = true) {
        RecordingHandler* handler = make(name, claims);
        dispatcher->addTargetedDelegate(handler, priority, swallows);
        return handler;
    }
    // Swapping leaves the shared log empty, so the next comparison sees just what came after this
    // call. The handlers write through a pointer to the member, which stays valid because the
    // member itself stays in place.
    CallLog take() {
        CallLog taken;
        taken.swap(log);
        return taken;
    }

    TouchDispatcher* dispatcher = new TouchDispatcher();
    CallLog log;
    // The handlers get its address; it is read as the number of handlers that still exist.
    int alive = 0;
    std::vector<RecordingHandler*> owned;
};

TEST_F(TouchDispatcherTest, LowestPriorityValueIsAskedFirst) {
    // Registered in an order that gives the expected log neither forwards nor backwards, so the
    // priorities alone can explain it.
    add("late", 5, false);
    add("first", -3, false);
    add("middle", 0, false);
    dispatcher->injectTouchBegan(1, 10, 10);
    EXPECT_EQ(take(), (CallLog{"first:began", "middle:began", "late:began"}));
}

struct SwallowCase {
    const char* what;
    // The two flags are separate because swallowing takes effect just for a handler that also
    // claims.
    bool aClaims, aSwallows, bClaims, bSwallows;
    CallLog expected;
};

class SwallowTest : public TouchDispatcherTest, public ::testing::WithParamInterface<SwallowCase> {};

// A at -10, B at 0, C at 10 (C always claims and swallows): one touch down,
// one move, one end.
TEST_P(SwallowTest, ClaimsAndSwallowingDecideWhoIsAskedAndWhoFollows) {
    const SwallowCase& c = GetParam();
    add("A", -10, c.aSwallows, c.aClaims);
    add("B", 0, c.bSwallows, c.bClaims);
    // C works as a probe: it shows up in the log if the touch got past both A and B.
    add("C", 10, true, true);
    dispatcher->injectTouchBegan(7, 1, 1);
    dispatcher->injectTouchMoved(7, 2, 2);
    dispatcher->injectTouchEnded(7, 3, 3);
    EXPECT_EQ(take(), c.expected) << c.what;
}

// In the third case A claims but lets the touch pass, and B claims and stops it, so C is not
// asked. The move and the end then go to both claimers, A before B.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwallowTest,
    ::testing::Values(
        SwallowCase{"nobody before C claims", false, true, false, true,
                    {"A:began", "B:began", "C:began", "C:moved", "C:ended"}},
        SwallowCase{"A swallows", true, true, true, false, {"A:began", "A:moved", "A:ended"}},
        SwallowCase{"A claims without swallowing, B swallows", true, false, true, true,
                    {"A:began", "B:began", "A:moved", "B:moved", "A:ended", "B:ended"}},
        SwallowCase{"both claim without swallowing", true, false, true, false,
                    {"A:began", "B:began", "C:began", "A:moved", "B:moved", "C:moved", "A:ended", "B:ended",
                     "C:ended"}},
        SwallowCase{"a swallowing handler that declines swallows nothing", false, true, true, true,
                    {"A:began", "B:began", "B:moved", "B:ended"}}));

TEST_F(TouchDispatcherTest, OnlyClaimersGetMovesEndsAndCancels) {
    RecordingHandler* claimer = add("claimer", 0, false, true);
    // Asked after the claimer, which does not swallow, so it is missing from the later log because
    // it declined and not because it was skipped.
    RecordingHandler* decliner = add("decliner", 1, false, false);
    dispatcher->injectTouchBegan(1, 0, 0);
    dispatcher->injectTouchBegan(2, 0, 0);
    EXPECT_TRUE(dispatcher->hasClaim(claimer, dispatcher->findTouch(1)));
    EXPECT_FALSE(dispatcher->hasClaim(decliner, dispatcher->findTouch(1)));
    // Drops the four began entries, two handlers for two touches, which are not the subject here.
    take();

    dispatcher->injectTouchMoved(1, 5, 5);
    dispatcher->injectTouchEnded(1, 6, 6);
    dispatcher->injectTouchCancelled(2, 0, 0);
    EXPECT_EQ(take(), (CallLog{"claimer:moved", "claimer:ended", "claimer:cancelled"}));

    // Both touches are gone: later input of those fingers reaches nobody.
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
    dispatcher->injectTouchMoved(1, 7, 7);
    dispatcher->injectTouchEnded(2, 7, 7);
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchDispatcherTest, EqualPrioritiesAskTheNewestRegistrationFirst) {
    add("board1", -299, false);
    add("board2", -299, false);
    // Registered between the boards with a lower value, it still comes first: age decides just
    // among equal priorities.
    add("other", -300, false);
    add("board3", -299, false);
    dispatcher->injectTouchBegan(1, 0, 0);
    EXPECT_EQ(take(), (CallLog{"other:began", "board3:began", "board2:began", "board1:began"}));
}

TEST_F(TouchDispatcherTest, RegisteringAgainTakesTheNewPriorityAndBecomesNewest) {
    RecordingHandler* a = add("a", 0, false);
    add("b", 0, false);
    dispatcher->injectTouchBegan(1, 0, 0);
    EXPECT_EQ(take(), (CallLog{"b:began", "a:began"}));

    dispatcher->addTargetedDelegate(a, 0, false);  // newest of priority 0 now
    dispatcher->injectTouchBegan(2, 0, 0);
    EXPECT_EQ(take(), (CallLog{"a:began", "b:began"}));

    // Priority 3 puts a behind b, although it is the newer registration.
    dispatcher->addTargetedDelegate(a, 3, true);
    dispatcher->injectTouchBegan(3, 0, 0);
    EXPECT_EQ(take(), (CallLog{"b:began", "a:began"}));
    // Registering again replaces the old entry; a second entry would make the count 3 and call the
    // handler twice for a touch.
    EXPECT_EQ(dispatcher->getHandlerCount(), 2u);

    // The claims held before registering again are kept.
    dispatcher->injectTouchMoved(1, 1, 1);
    EXPECT_EQ(take(), (CallLog{"b:moved", "a:moved"}));
}

TEST_F(TouchDispatcherTest, SetPriorityMovesAHandlerAndKeepsItsSwallowFlag) {
    RecordingHandler* button = add("button", -2, true);
    add("panel", -110, false);
    dispatcher->injectTouchBegan(1, 0, 0);
    EXPECT_EQ(take(), (CallLog{"panel:began", "button:began"}));
    // One below the panel's -110, so the button is asked first and, still swallowing, keeps touch
    // 2 from the panel.
    dispatcher->setPriority(-111, button);
    dispatcher->injectTouchBegan(2, 0, 0);
    EXPECT_EQ(take(), (CallLog{"button:began"})) << "still swallowing";
    // Touch 1 began with the panel first, but its end goes to the button first: claims are kept,
    // while the order of calls follows the present priorities.
    dispatcher->injectTouchEnded(1, 0, 0);
    EXPECT_EQ(take(), (CallLog{"button:ended", "panel:ended"})) << "claims kept";

    RecordingHandler* stranger = make("stranger");
    // Changing the priority of a handler that was not registered must not register it.
    dispatcher->setPriority(0, stranger);
    EXPECT_FALSE(dispatcher->isRegistered(stranger));
    // Inside a dispatch it waits like any registration.
    button->began = [&](Touch*) {
        // Touch 3 still meets the button at -111, after first at -150. From touch 4 on it stands
        // at -200 and swallows, so first and the panel are not asked.
        dispatcher->setPriority(-200, button);
        dispatcher->removeDelegate(stranger);
    };
    add("first", -150, false, false);
    dispatcher->injectTouchBegan(3, 0, 0);
    // Cleared so that the touches below do not change the priority again.
    button->began = nullptr;
    EXPECT_EQ(take(), (CallLog{"first:began", "button:began"}));
    dispatcher->injectTouchBegan(4, 0, 0);
    EXPECT_EQ(take(), (CallLog{"button:began"}));
    dispatcher->setPriority(0, button);
    dispatcher->injectTouchBegan(5, 0, 0);
    EXPECT_EQ(take(), (CallLog{"first:began", "panel:began", "button:began"}));
}

TEST_F(TouchDispatcherTest, HandlersThatAreNoRefsWork) {
    struct Plain : engine::TargetedTouchDelegate {
        bool onTouchBegan(Touch*) override { return ++began, true; }
        void onTouchEnded(Touch*) override { ++ended; }
        int began = 0, ended = 0;
    } plain;
    dispatcher->addTargetedDelegate(&plain, 0, true);
    dispatcher->tap(3, 4);
    EXPECT_EQ(plain.began, 1);
    EXPECT_EQ(plain.ended, 1);
    // The dispatcher cannot retain an object that is no Ref, so it has to be taken off before
    // plain goes out of scope, or a dangling pointer would stay in the list.
    dispatcher->removeDelegate(&plain);
    EXPECT_FALSE(dispatcher->isRegistered(&plain));
}

TEST_F(TouchDispatcherTest, RegisteredHandlersAreRetainedUntilRemoved) {
    RecordingHandler* handler = add("h", 0, true);
    EXPECT_EQ(handler->getReferenceCount(), 2u);
    dispatcher->removeDelegate(handler);
    EXPECT_EQ(handler->getReferenceCount(), 1u);
    dispatcher->removeDelegate(handler);  // a second removal changes nothing
    EXPECT_EQ(handler->getReferenceCount(), 1u);
    // A null handler is ignored and leaves no entry behind.
    dispatcher->addTargetedDelegate(nullptr, 0, true);
    EXPECT_EQ(dispatcher->getHandlerCount(), 0u);
}

// --- changes during a dispatch

TEST_F(TouchDispatcherTest, HandlersRemovedOneByOneBetweenTouchesLeaveTheOthersInOrder) {
    std::vector<RecordingHandler*> h;
    // i % 3 spreads the handlers over three priorities: 0, 3, 6, 9 get priority 0; 1, 4, 7 get 1;
    // 2, 5, 8 get 2. Within a priority the highest number is the newest.
    for (int i = 0; i < 10; ++i) h.push_back(add("h" + std::to_string(i), i % 3, false));
    auto began = [&](std::initializer_list<int> order) {
        CallLog expected;
        for (int i : order) expected.push_back("h" + std::to_string(i) + ":began");
        return expected;
    };
    dispatcher->tap(1, 1);
    // Ten handlers that claim without swallowing, each with a began and an ended entry.
    EXPECT_EQ(take().size(), 20u);
    // Removed outside a dispatch: each is let go at once.
    for (int i : {1, 4}) {
        dispatcher->removeDelegate(h[i]);
        EXPECT_EQ(h[i]->getReferenceCount(), 1u);
        EXPECT_FALSE(dispatcher->isRegistered(h[i]));
    }
    dispatcher->setPriority(-1, h[6]);
    dispatcher->addTargetedDelegate(h[4], 1, false);  // back, as the newest of priority 1
    dispatcher->removeDelegate(h[2]);
    // 10 - 2 removed + 1 added back - 1 removed; the priority change does not alter the count.
    EXPECT_EQ(dispatcher->getHandlerCount(), 8u);
    dispatcher->injectTouchBegan(1, 1, 1);
    // Priority -1 holds 6; priority 0 holds 9, 3, 0, newest first; priority 1 holds 4, just added
    // back, then 7; priority 2 holds 8, then 5.
    EXPECT_EQ(take(), began({6, 9, 3, 0, 4, 7, 8, 5}));
    dispatcher->injectTouchEnded(1, 1, 1);
    take();
    // More than half removed: the list closes up on the way, and later removals still find theirs.
    for (int i : {9, 3, 0, 7, 8}) dispatcher->removeDelegate(h[i]);
    dispatcher->removeDelegate(h[4]);
    EXPECT_EQ(dispatcher->getHandlerCount(), 2u);
    dispatcher->injectTouchBegan(2, 1, 1);
    // Six of the eight handlers are gone; 6 at -1 and 5 at 2 remain in their old order.
    EXPECT_EQ(take(), began({6, 5}));
    dispatcher->injectTouchEnded(2, 1, 1);
}

TEST_F(TouchDispatcherTest, ButtonRemovingItselfAndItsBoardInItsEndedCall) {
    // A dialog board claiming everything and its button above it; the
    // button's release closes the board: both leave the dispatcher and lose
    // their last outside reference inside the call.
    auto* board = new RecordingHandler("board", &log, true, &alive);
    // Made with new and not with make(), because both are released inside the call below; an entry
    // in owned would make TearDown release them a second time.
    auto* button = new RecordingHandler("button", &log, true, &alive);
    dispatcher->addTargetedDelegate(board, -299, true);
    dispatcher->addTargetedDelegate(button, -300, true);
    button->ended = [&](Touch*) {
        // From here on both are out of the list for any question asked of the dispatcher, yet it
        // has to hold its references: the function now running is stored in button itself.
        dispatcher->removeDelegate(button);
        dispatcher->removeDelegate(board);
        board->release();
        button->release();
        // Still alive: the dispatch is not over.
        EXPECT_EQ(alive, 2);
        EXPECT_FALSE(dispatcher->isRegistered(button));
        EXPECT_EQ(dispatcher->getHandlerCount(), 0u);
        // Reads a member of button after the case gave up its own reference, which works because
        // the dispatcher still keeps one.
        log.push_back(button->name + ":still here");
    };
    dispatcher->tap(0, 0);
    // The dispatch has ended, so the references held back are dropped and both handlers are
    // destroyed. The board has no entry in the log, as the button at -300 swallowed the touch.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(take(), (CallLog{"button:began", "button:ended", "button:still here"}));
    dispatcher->tap(0, 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchDispatcherTest, HandlerRemovedDuringADispatchIsAskedNothingMoreInIt) {
    RecordingHandler* first = add("first", 0, false);
    RecordingHandler* second = add("second", 1, false);
    // The second handler would be next in the running dispatch, so the removal has to count at
    // once and not from the next touch on.
    first->began = [&](Touch*) { dispatcher->removeDelegate(second); };
    dispatcher->injectTouchBegan(1, 0, 0);
    EXPECT_EQ(take(), (CallLog{"first:began"}));
    // Once the dispatch is over, the dispatcher's reference is gone and the case's own remains.
    EXPECT_EQ(second->getReferenceCount(), 1u);
}

TEST_F(TouchDispatcherTest, HandlerAddedDuringADispatchWaitsForTheNextTouch) {
    RecordingHandler* opener = add("opener", 0, false);
    RecordingHandler* late = make("late");
    opener->began = [&](Touch* touch) {
        // At -5 it would stand before the opener, so changing the list at once could disturb the
        // walk through it; the addition is put off until the dispatch ends.
        dispatcher->addTargetedDelegate(late, -5, false);
        // The two questions differ while an addition waits: isRegistered already says yes, whereas
        // getHandlerCount still counts just the opener.
        EXPECT_TRUE(dispatcher->isRegistered(late));
        EXPECT_EQ(dispatcher->getHandlerCount(), 1u);
        // Not registered yet: it cannot claim the touch either.
        EXPECT_FALSE(dispatcher->claimTouch(late, touch));
    };
    dispatcher->injectTouchBegan(1, 0, 0);
    EXPECT_EQ(take(), (CallLog{"opener:began"}));
    // The late handler is in the list by now but holds no claim on touch 1, so the move goes to
    // the opener alone.
    dispatcher->injectTouchMoved(1, 1, 1);
    EXPECT_EQ(take(), (CallLog{"opener:moved"}));

    // Stops the opener from registering the late handler again on the next touch.
    opener->began = nullptr;
    dispatcher->injectTouchBegan(2, 0, 0);
    EXPECT_EQ(take(), (CallLog{"late:began", "opener:began"}));
}

// The steps run within one dispatch and the last one decides. The claim goes the same way as the
// registration: a handler that is registered at the end keeps what it held before.
struct ChangeCase {
    const char* what;
    std::vector<char> steps;  // 'a' add, 'r' remove, inside one dispatch
    bool registeredAfter;
    bool keepsClaim;
};

class ChangeDuringDispatchTest : public TouchDispatcherTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeDuringDispatchTest, OutcomeFollowsTheLastChange) {
    const ChangeCase& c = GetParam();
    RecordingHandler* layer = add("layer", 0, false);
    RecordingHandler* trigger = add("trigger", 1, false, false);
    dispatcher->injectTouchBegan(1, 0, 0);  // layer holds a claim on touch 1
    // Set after touch 1 has begun, so the steps run once, on touch 2. The trigger stands behind
    // the layer and declines, which keeps it out of the later ended log.
    trigger->began = [&](Touch*) {
        for (char step : c.steps) {
            if (step == 'a') dispatcher->addTargetedDelegate(layer, 0, false);
            if (step == 'r') dispatcher->removeDelegate(layer);
        }
    };
    dispatcher->injectTouchBegan(2, 0, 0);
    trigger->began = nullptr;
    EXPECT_EQ(dispatcher->isRegistered(layer), c.registeredAfter) << c.what;
    // Two references when registered, one when not: repeated adds and removes in one dispatch must
    // neither pile up references nor give back too many.
    EXPECT_EQ(layer->getReferenceCount(), c.registeredAfter ? 2u : 1u) << c.what;
    take();
    // Ending the older touch shows whether the claim taken before the changes is still there.
    dispatcher->injectTouchEnded(1, 0, 0);
    EXPECT_EQ(take(), c.keepsClaim ? CallLog{"layer:ended"} : CallLog{}) << c.what;
}

// In the second case the add cancels the waiting removal before it is applied, so the layer is
// left as if nothing had happened, claim included.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeDuringDispatchTest,
                         ::testing::Values(ChangeCase{"removed", {'r'}, false, false},
                                           ChangeCase{"removed then added", {'r', 'a'}, true, true},
                                           ChangeCase{"removed, added, removed", {'r', 'a', 'r'}, false, false},
                                           ChangeCase{"added again", {'a'}, true, true}));

TEST_F(TouchDispatcherTest, NewHandlerAddedThenRemovedInOneDispatchIsNeverRegistered) {
    RecordingHandler* trigger = add("trigger", 0, false, false);
    RecordingHandler* flicker = make("flicker");
    trigger->began = [&](Touch*) {
        dispatcher->addTargetedDelegate(flicker, 0, true);
        // Withdraws an addition that is still waiting. The count of 1 below shows that no
        // reference stays with the withdrawn entry.
        dispatcher->removeDelegate(flicker);
    };
    dispatcher->injectTouchBegan(1, 0, 0);
    EXPECT_FALSE(dispatcher->isRegistered(flicker));
    EXPECT_EQ(flicker->getReferenceCount(), 1u);
}

TEST_F(TouchDispatcherTest, RemoveAllDuringADispatchStopsItAndFreesAfterwards) {
    RecordingHandler* a = add("a", 0, false);
    add("b", 1, false);
    RecordingHandler* fresh = make("fresh");
    a->began = [&](Touch*) {
        // Put in line first, so that removeAllDelegates has a waiting addition to drop as well as
        // registered handlers.
        dispatcher->addTargetedDelegate(fresh, 0, false);
        dispatcher->removeAllDelegates();
        // Still one reference for the case and one for the dispatcher: a is in the middle of its
        // own call, so letting go waits for the end.
        EXPECT_EQ(a->getReferenceCount(), 2u);
    };
    dispatcher->injectTouchBegan(1, 0, 0);
    // b was registered and next in line, but clearing the list also ends the walk through it.
    EXPECT_EQ(take(), (CallLog{"a:began"}));
    EXPECT_EQ(dispatcher->getHandlerCount(), 0u);
    EXPECT_FALSE(dispatcher->isRegistered(fresh));
    EXPECT_EQ(a->getReferenceCount(), 1u);
}

TEST_F(TouchDispatcherTest, HandlerFreedByItsRemovalMayUnregisterFromItsDestructor) {
    struct SelfRemoving : engine::Ref, engine::TargetedTouchDelegate {
        explicit SelfRemoving(TouchDispatcher* d) : dispatcher(d) {}
        // Runs inside the dispatcher's own release of the handler, so removeDelegate is entered a
        // second time for the same pointer.
        ~SelfRemoving() override { dispatcher->removeDelegate(this); }
        TouchDispatcher* dispatcher;
    };
    auto* handler = new SelfRemoving(dispatcher);
    dispatcher->addTargetedDelegate(handler, 0, true);
    handler->release();  // the dispatcher holds the last reference
    // Drops the last reference, which runs the destructor. The entry has to be out of the list
    // before that, so the inner call finds nothing; otherwise it would release an object that is
    // being destroyed.
    dispatcher->removeDelegate(handler);
    EXPECT_EQ(dispatcher->getHandlerCount(), 0u);
}

// --- cancel and steal

// A pager (-105) holds the touch with a row button (-2); once the finger has
// travelled far enough the pager takes the touch away from everyone.
TEST_F(TouchDispatcherTest, PagerCancelsAndStealsTheTouchFromInsideAMove) {
    RecordingHandler* scroll = add("scroll", -112, false);
    RecordingHandler* pager = add("pager", -105, false);
    RecordingHandler* button = add("button", -2, true);
    // Shows where the touch stops at first: the button claims and swallows it, so this handler
    // stays out of the log.
    add("behind", -1, true);
    bool stealing = false;
    bool sliding = false;
    pager->moved = [&](Touch* touch) {
        // The first move has travelled 10 and is left alone; the second has travelled 40, which
        // passes 30. The sliding flag makes the takeover happen once per case.
        if (sliding || touch->getLocation().x - touch->getStartLocation().x < 30) return;
        sliding = true;
        auto* set = engine::Set::create();
        set->addObject(touch);
        stealing = true;
        // Takes the claim from each holder, the pager included, and tells them in order of
        // priority. The touch itself stays down, so the pager can claim it again straight away.
        dispatcher->cancelTouches(set);
        stealing = false;
        EXPECT_TRUE(dispatcher->claimTouch(pager, touch));
        EXPECT_FALSE(dispatcher->claimTouch(pager, touch));  // already held
    };
    // The pager is called for its own cancel too; the flag lets it tell that from a cancel by
    // someone else, where it would drop the touch.
    pager->cancelled = [&](Touch*) { log.push_back(stealing ? "pager:ignores" : "pager:drops"); };

    dispatcher->injectTouchBegan(1, 100, 100);
    EXPECT_EQ(take(), (CallLog{"scroll:began", "pager:began", "button:began"}));
    dispatcher->injectTouchMoved(1, 110, 100);
    EXPECT_EQ(take(), (CallLog{"scroll:moved", "pager:moved", "button:moved"}));

    dispatcher->injectTouchMoved(1, 140, 100);
    // The button never sees this move: its claim went before its turn.
    EXPECT_EQ(take(), (CallLog{"scroll:moved", "pager:moved", "scroll:cancelled", "pager:cancelled",
                               "pager:ignores", "button:cancelled"}));
    Touch* touch = dispatcher->findTouch(1);
    ASSERT_NE(touch, nullptr);
    // Keeps the touch readable after its end, so its reference count can be checked when the
    // dispatcher has finished with it.
    touch->retain();
    EXPECT_FALSE(dispatcher->hasClaim(scroll, touch));
    EXPECT_FALSE(dispatcher->hasClaim(button, touch));
    EXPECT_TRUE(dispatcher->hasClaim(pager, touch));

    dispatcher->injectTouchMoved(1, 150, 100);
    dispatcher->injectTouchEnded(1, 150, 100);
    EXPECT_EQ(take(), (CallLog{"pager:moved", "pager:ended"}));
    // The autoreleased set still holds the touch; clearing the pool frees the set and leaves just
    // the reference taken above.
    engine::AutoreleasePool::getInstance()->clear();  // the set
    EXPECT_EQ(touch->getReferenceCount(), 1u) << "the dispatcher let the ended touch go";
    touch->release();
}

TEST_F(TouchDispatcherTest, CancelFromALaterHandlerAfterEarlierOnesGotTheMove) {
    add("first", 0, false);
    RecordingHandler* thief = add("thief", 1, false);
    thief->moved = [&](Touch* touch) {
        // This cancel also takes the thief's own claim, so it has to claim again afterwards; the
        // other order would lose the touch.
        dispatcher->cancelTouch(touch);
        dispatcher->claimTouch(thief, touch);
    };
    dispatcher->injectTouchBegan(1, 0, 0);
    take();
    dispatcher->injectTouchMoved(1, 1, 0);
    // The first handler had the move before the thief ran, so it sees a normal move followed by a
    // cancel, and the end no longer reaches it.
    EXPECT_EQ(take(), (CallLog{"first:moved", "thief:moved", "first:cancelled", "thief:cancelled"}));
    dispatcher->injectTouchEnded(1, 1, 0);
    EXPECT_EQ(take(), (CallLog{"thief:ended"}));
}

TEST_F(TouchDispatcherTest, CancelledTouchStaysDownAndCanBeClaimedByAnyRegisteredHandler) {
    RecordingHandler* holder = add("holder", 0, true);
    // Not asked when the touch begins, since the holder swallows it, and set to decline anyway:
    // claimTouch does not depend on the answer to began.
    RecordingHandler* outsider = add("outsider", 5, true, false);
    dispatcher->injectTouchBegan(1, 0, 0);
    Touch* touch = dispatcher->findTouch(1);
    dispatcher->cancelTouch(touch);
    // A cancel takes away the claims and not the touch, so the finger still counts as active.
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 1u);
    EXPECT_TRUE(dispatcher->claimTouch(outsider, touch));
    take();
    dispatcher->injectTouchMoved(1, 2, 2);
    dispatcher->injectTouchEnded(1, 2, 2);
    EXPECT_EQ(take(), (CallLog{"outsider:moved", "outsider:ended"}));
    EXPECT_FALSE(dispatcher->claimTouch(holder, touch)) << "an ended touch cannot be claimed";
    dispatcher->cancelTouch(touch);  // no longer down: nothing happens
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchDispatcherTest, ClaimTouchNeedsARegisteredHandler) {
    add("holder", 0, true);
    RecordingHandler* stranger = make("stranger");
    dispatcher->injectTouchBegan(1, 0, 0);
    // The touch is down and valid, so the missing registration is what makes the claim fail.
    EXPECT_FALSE(dispatcher->claimTouch(stranger, dispatcher->findTouch(1)));
    EXPECT_FALSE(dispatcher->claimTouch(stranger, nullptr));
}

// Inside a move: a handler taken off and put on again is registered and may
// claim; one registered only during the dispatch may not yet.
TEST_F(TouchDispatcherTest, ClaimInsideADispatchFollowsRegistration) {
    RecordingHandler* holder = add("holder", 0, false);
    RecordingHandler* pager = add("pager", 5, true, false);
    RecordingHandler* newcomer = make("newcomer");
    // Both start with the opposite of the expected result, so the checks fail if the callback does
    // not run.
    bool pagerClaimed = false, newcomerClaimed = true;
    holder->moved = [&](Touch* touch) {
        dispatcher->removeDelegate(pager);
        // The add undoes the removal still waiting, so the pager counts as registered throughout
        // and may claim at once.
        dispatcher->addTargetedDelegate(pager, 5, true);
        pagerClaimed = dispatcher->claimTouch(pager, touch);
        dispatcher->addTargetedDelegate(newcomer, 0, true);
        newcomerClaimed = dispatcher->claimTouch(newcomer, touch);
        holder->moved = nullptr;
    };
    dispatcher->injectTouchBegan(1, 0, 0);
    dispatcher->injectTouchMoved(1, 1, 1);
    EXPECT_TRUE(pagerClaimed);
    EXPECT_FALSE(newcomerClaimed);
    take();
    dispatcher->injectTouchEnded(1, 1, 1);
    // The pager declined at began, yet gets the end through the claim it made during the move. The
    // newcomer is registered by now but has no claim on this touch.
    EXPECT_EQ(take(), (CallLog{"holder:ended", "pager:ended"}));
}

// --- input

TEST_F(TouchDispatcherTest, TouchKeepsStartPreviousAndCurrentLocations) {
    RecordingHandler* handler = add("h", 0, true);
    std::vector<std::pair<engine::Vec2, engine::Vec2>> seen;  // location, delta
    handler->moved = [&](Touch* t) { seen.emplace_back(t->getLocation(), t->getDelta()); };
    handler->ended = [&](Touch* t) {
        seen.emplace_back(t->getLocation(), t->getDelta());
        EXPECT_EQ(t->getStartLocation(), engine::Vec2(10, 20));
        // The end has a position of its own, (16, 18), so the last move has become the previous
        // one.
        EXPECT_EQ(t->getPreviousLocation(), engine::Vec2(15, 18));
    };
    dispatcher->injectTouchBegan(4, 10, 20);
    Touch* touch = dispatcher->findTouch(4);
    EXPECT_EQ(touch->getID(), 4);
    // A new touch has no earlier point, so the previous location equals the start and the delta is
    // zero.
    EXPECT_EQ(touch->getPreviousLocation(), engine::Vec2(10, 20));
    EXPECT_EQ(touch->getDelta(), engine::Vec2());
    dispatcher->injectTouchMoved(4, 15, 18);
    dispatcher->injectTouchEnded(4, 16, 18);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, engine::Vec2(15, 18));
    // (15, 18) - (10, 20) = (5, -2): the delta counts from the last event and not from the start,
    // as the (1, 0) of the end shows.
    EXPECT_EQ(seen[0].second, engine::Vec2(5, -2));
    EXPECT_EQ(seen[1].first, engine::Vec2(16, 18));
    EXPECT_EQ(seen[1].second, engine::Vec2(1, 0));
}

TEST_F(TouchDispatcherTest, FingerGoingDownAgainCancelsItsOldTouchFirst) {
    add("h", 0, true);
    dispatcher->injectTouchBegan(1, 0, 0);
    Touch* old = dispatcher->findTouch(1);
    // Keeps the old object alive, so the new touch cannot get the same address and make the
    // comparison below meaningless.
    old->retain();
    dispatcher->injectTouchBegan(1, 5, 5);
    // The cancel comes before the second began, so a handler does not hold two touches of one
    // finger at once.
    EXPECT_EQ(take(), (CallLog{"h:began", "h:cancelled", "h:began"}));
    EXPECT_NE(dispatcher->findTouch(1), old);
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 1u);
    // The dispatcher has let go of the replaced touch; what is left is the reference taken here.
    EXPECT_EQ(old->getReferenceCount(), 1u);
    old->release();
}

TEST_F(TouchDispatcherTest, TapIsADownAndUpAtOnePointOnAFreshFinger) {
    RecordingHandler* handler = add("h", 0, true);
    std::vector<int> ids;
    handler->began = [&](Touch* t) { ids.push_back(t->getID()); };
    handler->ended = [&](Touch* t) {
        EXPECT_EQ(t->getLocation(), engine::Vec2(30, 40));
        EXPECT_EQ(t->getStartLocation(), engine::Vec2(30, 40));
    };
    // Takes id 0, so a tap that reused it would cancel this touch and put a cancelled entry into
    // the log.
    dispatcher->injectTouchBegan(0, 1, 1);  // a finger already down
    dispatcher->tap(30, 40);
    dispatcher->tap(30, 40);
    // Removes the id of the finger put down by hand and leaves the ids of the two taps.
    ids.erase(ids.begin());
    EXPECT_EQ(take(), (CallLog{"h:began", "h:began", "h:ended", "h:began", "h:ended"}));
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], 0);
    // Both taps have ended, so just finger 0 is still active.
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 1u);
}

TEST_F(TouchDispatcherTest, DispatchOffCancelsWhatIsDownAndLetsNothingBegin) {
    add("h", 0, true);
    dispatcher->injectTouchBegan(1, 0, 0);
    take();
    // The handlers that hold a touch are told at once, so none waits for an end that will not
    // come.
    dispatcher->setDispatchEvents(false);
    EXPECT_EQ(take(), (CallLog{"h:cancelled"}));
    EXPECT_FALSE(dispatcher->isDispatchEvents());
    dispatcher->injectTouchBegan(2, 0, 0);
    // Touch 1 went with the cancel, so the rest of that finger's input finds nothing to act on.
    dispatcher->injectTouchMoved(1, 3, 3);
    dispatcher->injectTouchEnded(1, 3, 3);
    dispatcher->tap(1, 1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
    dispatcher->setDispatchEvents(true);
    // Dispatch works again from the next touch down, with the handler still registered from
    // before.
    dispatcher->tap(1, 1);
    EXPECT_EQ(take(), (CallLog{"h:began", "h:ended"}));
}

TEST_F(TouchDispatcherTest, ResetForgetsHandlersAndTouchesWithoutTellingThem) {
    RecordingHandler* handler = add("h", 0, true);
    dispatcher->injectTouchBegan(1, 0, 0);
    take();
    // Unlike switching dispatch off, this sends no cancel and also clears the handlers, giving
    // back the reference to each.
    dispatcher->reset();
    EXPECT_EQ(dispatcher->getActiveTouchCount(), 0u);
    EXPECT_FALSE(dispatcher->isRegistered(handler));
    EXPECT_EQ(handler->getReferenceCount(), 1u);
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchDispatcherTest, NestedDispatchesApplyChangesOnlyWhenTheOutermostEnds) {
    RecordingHandler* outer = add("outer", 0, false);
    RecordingHandler* victim = add("victim", 1, false);
    RecordingHandler* newcomer = make("newcomer");
    outer->moved = [&](Touch* touch) {
        // Runs inside the dispatch started by cancelTouch, which itself runs inside the dispatch
        // of the move, so both changes are made two levels deep.
        victim->cancelled = [&](Touch*) {
            dispatcher->removeDelegate(victim);
            dispatcher->addTargetedDelegate(newcomer, -1, false);
        };
        dispatcher->cancelTouch(touch);  // a nested dispatch
        // The inner dispatch ended, the outer one still runs: nothing applied.
        EXPECT_EQ(victim->getReferenceCount(), 2u);
        // Only outer is counted: the victim is marked as gone although its reference is still
        // held, and the newcomer is still waiting.
        EXPECT_EQ(dispatcher->getHandlerCount(), 1u);
        EXPECT_TRUE(dispatcher->isDispatching());
    };
    dispatcher->injectTouchBegan(1, 0, 0);
    dispatcher->injectTouchMoved(1, 1, 1);
    // The outermost dispatch is over, so the waiting changes have been applied: the victim is
    // released and the newcomer is in the list.
    EXPECT_FALSE(dispatcher->isDispatching());
    EXPECT_EQ(victim->getReferenceCount(), 1u);
    EXPECT_TRUE(dispatcher->isRegistered(newcomer));
    take();
    dispatcher->injectTouchBegan(2, 0, 0);
    // The newcomer at -1 is asked before outer at 0, and the victim is no longer there.
    EXPECT_EQ(take(), (CallLog{"newcomer:began", "outer:began"}));
}

}  // namespace
