#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Set;
class Touch;
class TargetedTouchDelegate;

// Delivers touches to targeted handlers (the director owns one).
//
// - A touch that begins is offered to the handlers in order: the lowest
//   priority value first and, among equal priorities, the one registered
//   last first. A handler claims the touch by returning true from
//   `onTouchBegan`; when it swallows touches, no later handler is asked,
//   otherwise the next one is asked too.
// - Moves, the end and the cancel of a touch go, in the same order, to every
//   handler that holds a claim on it (claimed in `onTouchBegan` or later
//   through `claimTouch`); swallowing plays no part there.
// - Registering takes the priority and the swallow flag at that moment; a
//   handler registered again gets the new values, keeps its claims and
//   becomes the newest of its priority.
// - During a dispatch the list stands still: registrations and removals made
//   by handlers take effect when the outermost dispatch ends. A handler
//   removed meanwhile is asked nothing more in that dispatch and stays
//   retained until it ends; one removed and registered again keeps its
//   claims.
// - `cancelTouch` may be called from inside any dispatch: every handler
//   holding a claim on the touch gets `onTouchCancelled` and loses the
//   claim; the touch stays down, and whoever claims it afterwards gets its
//   further moves and its end.
// - Input that does not fit (a move of an unknown finger, a second touch
//   down of a finger already down) never reaches a handler inconsistently:
//   unknown fingers are ignored, a finger that goes down again first has its
//   old touch cancelled.
//
// Locations are world (design) coordinates.
class TouchDispatcher : public Ref {
public:
    TouchDispatcher();
    ~TouchDispatcher() override;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // --- registration (allowed at any time, also inside a dispatch)
    void addTargetedDelegate(TargetedTouchDelegate* handler, int priority, bool swallowsTouches);
    // Registers a registered handler again at another priority, keeping its
    // swallow flag and its claims; unregistered handlers are ignored.
    void setPriority(int priority, TargetedTouchDelegate* handler);
    void removeDelegate(TargetedTouchDelegate* handler);
    void removeAllDelegates();
    // Registered, or to be registered when the running dispatch ends, and not
    // removed since.
    bool isRegistered(const TargetedTouchDelegate* handler) const;
    // Handlers that a touch beginning now would be offered to.
    unsigned getHandlerCount() const;

    // --- claims
    // Gives a registered handler a claim on a touch that is down, as if it had
    // claimed it when it began. False when the handler is not registered (or
    // only registers when the running dispatch ends), the touch is not down,
    // or the claim was already held.
    bool claimTouch(TargetedTouchDelegate* handler, Touch* touch);
    bool hasClaim(const TargetedTouchDelegate* handler, const Touch* touch) const;
    // Cancels the touches for every handler (see above). Touches that are not
    // down are skipped.
    void cancelTouch(Touch* touch);
    void cancelTouches(const Set* touches);
    void cancelTouches(const std::vector<Touch*>& touches);

    // While off (during scene transitions, for one), no touch begins. Turning
    // it off cancels the touches that are down (their claimers are told).
    void setDispatchEvents(bool dispatch);
    bool isDispatchEvents() const { return _dispatchEvents; }
    bool isDispatching() const { return _depth > 0; }

    // --- input (the host and the tests); x, y in design units
    void injectTouchBegan(int id, float x, float y);
    void injectTouchMoved(int id, float x, float y);
    void injectTouchEnded(int id, float x, float y);
    void injectTouchCancelled(int id, float x, float y);
    // A touch down and up at one point, on a finger id of its own.
    void tap(float x, float y);
    // A finger's current touch, or null when it is not down.
    Touch* findTouch(int id) const;
    unsigned getActiveTouchCount() const { return static_cast<unsigned>(_touches.size()); }

    // A point of the frame in pixels, measured from the frame's top-left
    // corner, in design units through the director's view (unchanged without
    // a view).
    static Vec2 convertFrameToDesign(const Vec2& framePixel);

    // Unregisters everything and forgets every touch (no handler is told).
    void reset();

private:
    struct Entry;
    class DispatchScope;

    static Entry* makeEntry(TargetedTouchDelegate* handler, int priority, bool swallows, unsigned serial);
    // Frees the record before releasing: a handler freed by the release may
    // unregister (or register) from its destructor and must find a consistent list.
    static void destroyEntry(Entry* entry);
    Entry* findEntry(const TargetedTouchDelegate* handler) const;
    Entry* findPending(const TargetedTouchDelegate* handler) const;
    // Appends; the list is put in order before the next dispatch.
    void addEntry(Entry* entry);
    // Closes up the slots of removed entries and numbers the rest.
    void closeHoles();
    void sortEntries();
    // Applies what handlers changed during the dispatch that just ended.
    void applyPendingChanges();
    // Tells every claimer of `touch` that it ended (or was cancelled) and drops
    // the claims.
    void deliverFinal(Touch* touch, bool cancelled);
    void dropClaimsOn(Touch* touch);

    // By priority, newest first among equals (once sorted). A slot of an entry
    // removed outside a dispatch is null until the list is closed up.
    std::vector<Entry*> _entries;
    std::size_t _holes = 0;
    std::unordered_map<const TargetedTouchDelegate*, Entry*> _byHandler;  // every entry of _entries
    bool _entriesUnsorted = false;
    std::vector<Entry*> _pendingNew;  // registered during a dispatch
    std::vector<Touch*> _touches;     // down, retained
    unsigned _serial = 0;             // order of registration
    unsigned _depth = 0;              // nested dispatches running
    bool _changedDuringDispatch = false;
    bool _dispatchEvents = true;
    int _nextTapId = kFirstTapId;

    static constexpr int kFirstTapId = 1 << 24;
};

}  // namespace engine
