/*
 * Turns injected touch events into callbacks on registered handlers. A new touch is offered in
 * priority order; handlers that accept it hold a claim, and its later moves and its end go to
 * claim holders alone. Handlers may register, remove or cancel from inside a callback: while a
 * dispatch runs, the list keeps its size and order, and changes are noted on the entries or in a
 * pending list until the outermost dispatch ends. Outside a dispatch, changes take effect at once,
 * with sorting and closing of gaps left for the next one. Claims, down touches and
 * reference-counted handlers are all retained while listed.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <climits>

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Set.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

namespace engine {

// One registration with the touches its handler has claimed. An entry that is removed during a
// dispatch stays allocated and in its slot until the dispatch ends, because the loops go by index.
struct TouchDispatcher::Entry {
    TargetedTouchDelegate* handler = nullptr;
    Ref* ref = nullptr;  // the handler as a Ref, retained; null for plain handlers
    int priority = 0;
    bool swallows = false;
    // Grows with every registration, including a repeated one, so it tells which of two is newer.
    unsigned serial = 0;
    std::size_t slot = 0;  // its place in the list
    std::vector<Touch*> claims;  // retained
    // Changes made during a dispatch, applied when it ends.
    bool removed = false;
    bool reregistered = false;
    int newPriority = 0;
    bool newSwallows = false;
    unsigned newSerial = 0;

    bool holds(const Touch* touch) const {
        return std::find(claims.begin(), claims.end(), touch) != claims.end();
    }
    bool addClaim(Touch* touch) {
        // A touch is held at most once, so that one dropClaim undoes the claim and its retain.
        if (holds(touch)) return false;
        touch->retain();
        claims.push_back(touch);
        return true;
    }
    bool dropClaim(Touch* touch) {
        auto it = std::find(claims.begin(), claims.end(), touch);
        if (it == claims.end()) return false;
        claims.erase(it);
        // May free the touch, so a caller that goes on using it needs a reference of its own;
        // within a dispatch the scope holds one.
        touch->release();
        return true;
    }
    // Asked in this order: lower priority first, then the newer registration.
    static bool before(const Entry* a, const Entry* b) {
        // Priority -1 is asked before 0; between two entries of priority 0, serial 7 comes before
        // serial 3.
        return a->priority != b->priority ? a->priority < b->priority : a->serial > b->serial;
    }
};

TouchDispatcher::Entry* TouchDispatcher::makeEntry(TargetedTouchDelegate* handler, int priority, bool swallows,
                                                  unsigned serial) {
    Entry* entry = new Entry();
    entry->handler = handler;
    // Null for a handler that is not reference counted; such a handler must remove itself before
    // it is destroyed.
    entry->ref = dynamic_cast<Ref*>(handler);
    if (entry->ref) entry->ref->retain();
    entry->priority = priority;
    entry->swallows = swallows;
    entry->serial = serial;
    return entry;
}

// The caller must have unlinked the entry already. The entry is deleted before anything is
// released, because the last release may run the handler's destructor, which may call
// removeDelegate. The handler is not told of the claims it loses.
void TouchDispatcher::destroyEntry(Entry* entry) {
    Ref* ref = entry->ref;
    std::vector<Touch*> claims;
    claims.swap(entry->claims);
    delete entry;
    for (Touch* touch : claims) touch->release();
    if (ref) ref->release();
}

// Marks a dispatch: the handler list stands still while one runs, and the
// touch being dispatched stays alive whatever the handlers do.
class TouchDispatcher::DispatchScope {
public:
    DispatchScope(TouchDispatcher* dispatcher, Touch* touch) : _dispatcher(dispatcher), _touch(touch) {
        _touch->retain();
        // Sorted by the outermost dispatch alone: a nested one runs inside a loop that is walking
        // the same list by index.
        if (_dispatcher->_depth == 0) _dispatcher->sortEntries();
        ++_dispatcher->_depth;
    }
    ~DispatchScope() {
        // The depth is back at zero before the changes are applied, so calls made by dying
        // handlers take the direct path and not the deferred one.
        if (--_dispatcher->_depth == 0 && _dispatcher->_changedDuringDispatch) {
            _dispatcher->applyPendingChanges();
        }
        _touch->release();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    TouchDispatcher* _dispatcher;
    Touch* _touch;
};

TouchDispatcher::TouchDispatcher() = default;

TouchDispatcher::~TouchDispatcher() {
    std::vector<Entry*> entries;
    // The members are emptied first, so a handler destroyed by the releases below finds an empty
    // dispatcher when it calls back.
    entries.swap(_entries);
    _byHandler.clear();
    entries.insert(entries.end(), _pendingNew.begin(), _pendingNew.end());
    _pendingNew.clear();
    std::vector<Touch*> touches;
    touches.swap(_touches);
    for (Entry* entry : entries) {
        if (entry) destroyEntry(entry);
    }
    for (Touch* touch : touches) touch->release();
}

// --- registration

TouchDispatcher::Entry* TouchDispatcher::findEntry(const TargetedTouchDelegate* handler) const {
    auto found = _byHandler.find(handler);
    return found == _byHandler.end() ? nullptr : found->second;
}

TouchDispatcher::Entry* TouchDispatcher::findPending(const TargetedTouchDelegate* handler) const {
    for (Entry* entry : _pendingNew) {
        if (entry->handler == handler) return entry;
    }
    return nullptr;
}

void TouchDispatcher::addEntry(Entry* entry) {
    // The order survives only if the new entry belongs after the last one: priority 5 after 0
    // does, while a second 0 does not, being newer. An empty last slot leaves nothing to compare
    // with.
    if (!_entries.empty() && (!_entries.back() || Entry::before(entry, _entries.back()))) _entriesUnsorted = true;
    entry->slot = _entries.size();
    _entries.push_back(entry);
    _byHandler[entry->handler] = entry;
}

void TouchDispatcher::closeHoles() {
    if (_holes > 0) {
        _entries.erase(std::remove(_entries.begin(), _entries.end(), nullptr), _entries.end());
        _holes = 0;
    }
    // removeDelegate finds an entry by its slot, so the slots must match again after every shift
    // or sort.
    for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i]->slot = i;
}

void TouchDispatcher::sortEntries() {
    if (!_entriesUnsorted && _holes == 0) return;
    if (_entriesUnsorted) {
        // Serials are unique: the order is total.
        std::sort(_entries.begin(), _entries.end(), [](const Entry* a, const Entry* b) {
            return a && b ? Entry::before(a, b) : a != nullptr;  // holes last
        });
        _entriesUnsorted = false;
    }
    closeHoles();
}

void TouchDispatcher::addTargetedDelegate(TargetedTouchDelegate* handler, int priority, bool swallowsTouches) {
    if (!handler) return;
    Entry* entry = findEntry(handler);
    if (_depth > 0) {
        _changedDuringDispatch = true;
        if (entry) {
            // The values in use stay as they are until the dispatch ends. An entry removed earlier
            // in this dispatch also keeps its removed mark, so it gets no more callbacks from the
            // dispatch loops until then.
            entry->reregistered = true;
            entry->newPriority = priority;
            entry->newSwallows = swallowsTouches;
            entry->newSerial = ++_serial;
            return;
        }
        // A pending entry is in no loop's path, so it can be changed directly.
        if (Entry* pending = findPending(handler)) {
            pending->priority = priority;
            pending->swallows = swallowsTouches;
            pending->serial = ++_serial;
            return;
        }
        // Joins the list when the dispatch ends, so the handler is not offered the touch now being
        // delivered.
        _pendingNew.push_back(makeEntry(handler, priority, swallowsTouches, ++_serial));
        return;
    }
    if (entry) {
        // Put in its new place before the next dispatch.
        entry->priority = priority;
        entry->swallows = swallowsTouches;
        entry->serial = ++_serial;
        _entriesUnsorted = true;
        return;
    }
    // Registrations are sorted in once, before the next dispatch, instead of one insertion each.
    addEntry(makeEntry(handler, priority, swallowsTouches, ++_serial));
}

// Registers the handler again with its swallowing unchanged. This gives it a new serial, so it
// also moves ahead of others with the same priority. Unknown handlers are ignored.
void TouchDispatcher::setPriority(int priority, TargetedTouchDelegate* handler) {
    bool swallows;
    if (const Entry* entry = findEntry(handler)) {
        // Removed during this dispatch counts as not registered, and a new priority must not bring
        // it back.
        if (entry->removed && !entry->reregistered) return;
        swallows = entry->reregistered ? entry->newSwallows : entry->swallows;
    } else if (const Entry* pending = findPending(handler)) {
        swallows = pending->swallows;
    } else {
        return;
    }
    addTargetedDelegate(handler, priority, swallows);
}

void TouchDispatcher::removeDelegate(TargetedTouchDelegate* handler) {
    if (!handler) return;
    if (_depth > 0) {
        if (Entry* entry = findEntry(handler)) {
            // Just marked, since the list may not change now; clearing the other flag makes the
            // last call win when registering and removing alternate.
            entry->removed = true;
            entry->reregistered = false;
            _changedDuringDispatch = true;
        }
        for (auto it = _pendingNew.begin(); it != _pendingNew.end(); ++it) {
            if ((*it)->handler == handler) {
                Entry* pending = *it;
                // Erased before it is destroyed, because the release may call back and change this
                // same list; the loop then stops, as its iterator is no longer valid.
                _pendingNew.erase(it);
                destroyEntry(pending);
                break;
            }
        }
        return;
    }
    Entry* entry = findEntry(handler);
    if (!entry) return;
    // Its slot is emptied, and the list closed up before the next dispatch (or
    // once half of it is empty): handlers removed one by one would otherwise
    // shift the list each time.
    _entries[entry->slot] = nullptr;
    ++_holes;
    _byHandler.erase(handler);
    // With 4 slots, two holes are left in place and the third closes the list up.
    if (_holes * 2 > _entries.size()) closeHoles();
    // Last, when neither the list nor the map knows the entry any more.
    destroyEntry(entry);
}

// Handlers lose their claims without a callback. Pending entries can go at once even in a
// dispatch, while listed ones are only marked then.
void TouchDispatcher::removeAllDelegates() {
    std::vector<Entry*> doomed;
    doomed.swap(_pendingNew);
    if (_depth > 0) {
        // Null slots need no check here: the outermost dispatch closed the holes before it began,
        // and removals during one make none.
        for (Entry* entry : _entries) {
            entry->removed = true;
            entry->reregistered = false;
        }
        _changedDuringDispatch = true;
    } else {
        doomed.insert(doomed.end(), _entries.begin(), _entries.end());
        _entries.clear();
        _holes = 0;
        _byHandler.clear();
    }
    for (Entry* entry : doomed) {
        if (entry) destroyEntry(entry);
    }
}

bool TouchDispatcher::isRegistered(const TargetedTouchDelegate* handler) const {
    // Answers for the state after the pending changes: removed and then registered again counts as
    // registered.
    if (const Entry* entry = findEntry(handler)) return !entry->removed || entry->reregistered;
    return findPending(handler) != nullptr;
}

unsigned TouchDispatcher::getHandlerCount() const {
    return static_cast<unsigned>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry* e) { return e && !e->removed; }));
}

// Runs after the outermost dispatch. Entries are split into kept and doomed, the pending ones join
// the kept, and the list, slots and map are rebuilt.
void TouchDispatcher::applyPendingChanges() {
    _changedDuringDispatch = false;
    std::vector<Entry*> doomed;
    std::vector<Entry*> kept;
    kept.reserve(_entries.size() + _pendingNew.size());
    for (Entry* entry : _entries) {
        if (!entry) continue;
        if (entry->reregistered) {
            entry->priority = entry->newPriority;
            entry->swallows = entry->newSwallows;
            entry->serial = entry->newSerial;
            // Registered again wins over the removal, so the entry is kept together with its
            // claims.
            entry->removed = false;
            entry->reregistered = false;
        }
        (entry->removed ? doomed : kept).push_back(entry);
    }
    kept.insert(kept.end(), _pendingNew.begin(), _pendingNew.end());
    _pendingNew.clear();
    std::sort(kept.begin(), kept.end(), Entry::before);
    _entries.swap(kept);
    _holes = 0;
    _entriesUnsorted = false;
    _byHandler.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        _entries[i]->slot = i;
        _byHandler[_entries[i]->handler] = _entries[i];
    }
    // Left until the list and the map are consistent again, since a release may run code that
    // calls the dispatcher.
    for (Entry* entry : doomed) destroyEntry(entry);
}

// --- claims

bool TouchDispatcher::claimTouch(TargetedTouchDelegate* handler, Touch* touch) {
    // A touch that has ended or is unknown cannot be claimed. The result is also false when the
    // handler holds the touch already.
    if (!touch || std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) return false;
    Entry* entry = findEntry(handler);
    // Removed and registered again in this dispatch: registered, and it keeps its claims.
    if (!entry || (entry->removed && !entry->reregistered)) return false;
    return entry->addClaim(touch);
}

bool TouchDispatcher::hasClaim(const TargetedTouchDelegate* handler, const Touch* touch) const {
    const Entry* entry = findEntry(handler);
    return entry && entry->holds(touch);
}

// Takes the touch away from its holders but leaves it in the list of down touches, so claimTouch
// can still give it to a handler.
void TouchDispatcher::cancelTouch(Touch* touch) {
    if (!touch || std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) return;
    DispatchScope scope(this, touch);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i];
        // The claim goes before the callback, so a nested cancel from inside it does not tell the
        // handler twice.
        if (!entry->removed && entry->dropClaim(touch)) entry->handler->onTouchCancelled(touch);
    }
}

void TouchDispatcher::cancelTouches(const Set* touches) {
    if (!touches) return;
    // The handlers may change the set while it is cancelled.
    std::vector<Touch*> list;
    for (Ref* object : *touches) {
        if (Touch* touch = dynamic_cast<Touch*>(object)) list.push_back(touch);
    }
    cancelTouches(list);
}

void TouchDispatcher::cancelTouches(const std::vector<Touch*>& touches) {
    std::vector<Touch*> list(touches);
    // Retained as a group first: a callback for one touch may let go of another further down the
    // list.
    for (Touch* touch : list) touch->retain();
    for (Touch* touch : list) cancelTouch(touch);
    for (Touch* touch : list) touch->release();
}

// --- input

void TouchDispatcher::setDispatchEvents(bool dispatch) {
    if (_dispatchEvents == dispatch) return;
    if (!dispatch) {
        // Touches still down are cancelled before the switch goes off, so their holders are not
        // left waiting for an end. The copy is needed because deliverFinal takes each touch out of
        // the member list.
        std::vector<Touch*> down(_touches);
        for (Touch* touch : down) touch->retain();
        for (Touch* touch : down) deliverFinal(touch, true);
        for (Touch* touch : down) touch->release();
    }
    _dispatchEvents = dispatch;
}

Touch* TouchDispatcher::findTouch(int id) const {
    for (Touch* touch : _touches) {
        if (touch->getID() == id) return touch;
    }
    return nullptr;
}

void TouchDispatcher::dropClaimsOn(Touch* touch) {
    for (Entry* entry : _entries) {
        // Unlike the dispatch loops, this can run outside a dispatch, where slots may be empty.
        // The handlers are not told.
        if (entry) entry->dropClaim(touch);
    }
}

void TouchDispatcher::injectTouchBegan(int id, float x, float y) {
    if (!_dispatchEvents) return;
    // An id that begins again while still down has missed its end; the old touch is cancelled, so
    // an id names one touch at a time.
    if (Touch* old = findTouch(id)) deliverFinal(old, true);

    Touch* touch = new Touch(id, Vec2(x, y));
    _touches.push_back(touch);  // the list's reference
    DispatchScope scope(this, touch);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i];
        if (entry->removed) continue;
        if (!entry->handler->onTouchBegan(touch)) continue;
        // A handler may have cancelled it or reset the dispatcher meanwhile.
        if (std::find(_touches.begin(), _touches.end(), touch) == _touches.end()) break;
        // Does nothing if the handler already claimed the touch through claimTouch inside its
        // callback.
        entry->addClaim(touch);
        // A swallowing handler ends the offer, and those behind it do not hear of this touch
        // unless they claim it themselves.
        if (entry->swallows) break;
    }
}

void TouchDispatcher::injectTouchMoved(int id, float x, float y) {
    Touch* touch = findTouch(id);
    if (!touch) return;
    touch->moveTo(Vec2(x, y));
    DispatchScope scope(this, touch);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i];
        // Checked again for each entry, because an earlier callback may have removed the handler
        // or cancelled the touch.
        if (!entry->removed && entry->holds(touch)) entry->handler->onTouchMoved(touch);
    }
}

void TouchDispatcher::injectTouchEnded(int id, float x, float y) {
    Touch* touch = findTouch(id);
    if (!touch) return;
    // Moved first, so the handlers read the final position in onTouchEnded.
    touch->moveTo(Vec2(x, y));
    deliverFinal(touch, false);
}

void TouchDispatcher::injectTouchCancelled(int id, float x, float y) {
    Touch* touch = findTouch(id);
    if (!touch) return;
    touch->moveTo(Vec2(x, y));
    deliverFinal(touch, true);
}

void TouchDispatcher::deliverFinal(Touch* touch, bool cancelled) {
    // Opened before the list's reference is dropped below, which could otherwise free the touch.
    DispatchScope scope(this, touch);
    // No longer down: nobody can claim it again from inside the handlers.
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it != _touches.end()) {
        _touches.erase(it);
        touch->release();  // the scope still holds it
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i];
        // Dropping the claim doubles as the test for it, and the handler no longer holds the touch
        // when it is called.
        if (entry->removed || !entry->dropClaim(touch)) continue;
        if (cancelled) {
            entry->handler->onTouchCancelled(touch);
        } else {
            entry->handler->onTouchEnded(touch);
        }
    }
    // Clears claims the loop passed over. An entry removed and registered again in this dispatch
    // is skipped above but survives it, and would otherwise hold on to an ended touch.
    dropClaimsOn(touch);
}

void TouchDispatcher::tap(float x, float y) {
    // Looks for an id that no down touch uses, starting after the last tap's and wrapping from
    // INT_MAX to kFirstTapId to avoid an overflow.
    int id = _nextTapId;
    while (findTouch(id)) id = id < INT_MAX ? id + 1 : kFirstTapId;
    _nextTapId = id < INT_MAX ? id + 1 : kFirstTapId;
    injectTouchBegan(id, x, y);
    injectTouchEnded(id, x, y);
}

// Converts a pixel counted from the frame's top left to design units counted from the bottom. With
// a frame 800 high, a viewport origin of (0, 100) and a scale of 2, pixel (50, 200) lies 600 from
// the bottom and becomes (25, 250). Without a view, or with a zero scale, the point is returned
// unchanged.
Vec2 TouchDispatcher::convertFrameToDesign(const Vec2& framePixel) {
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view || view->getScaleX() == 0.f || view->getScaleY() == 0.f) return framePixel;
    const Rect& viewPort = view->getViewPortRect();
    float fromBottom = view->getFrameSize().height - framePixel.y;
    return Vec2((framePixel.x - viewPort.origin.x) / view->getScaleX(),
                (fromBottom - viewPort.origin.y) / view->getScaleY());
}

void TouchDispatcher::reset() {
    // Handlers go first and get no cancel callback. In a dispatch their entries are only marked
    // and still hold claims, which is why the loop below drops them touch by touch.
    removeAllDelegates();
    std::vector<Touch*> touches;
    // An empty list also tells a running injectTouchBegan that its touch is gone, and it stops
    // offering it.
    touches.swap(_touches);
    for (Touch* touch : touches) {
        dropClaimsOn(touch);
        touch->release();
    }
}

}  // namespace engine
