/*
 * Keeps the running actions of each node and steps them from update. A record retains its node
 * until it is retired; _byTarget finds it, and _records sets the order of the walk. Stepping can
 * run callbacks that add or remove actions, so an emptied record is only marked as retired and is
 * deleted later by compactRecords, and the record being stepped is not retired until its step is
 * over. Removals settle the bookkeeping first, then stop and release the action, and release the
 * node last.
 */
#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

namespace {

// Stopping and releasing may run any code (a callback target's destructor),
// so it happens only once the manager's own bookkeeping is consistent.
void stopAndRelease(Action* action) {
    action->stop();
    action->release();
}

}  // namespace

ActionManager::~ActionManager() {
    removeAllActions();
    // Removing the actions may leave retired records below the sweep threshold, so they are
    // deleted here.
    compactRecords();
}

ActionManager::TargetRecord* ActionManager::findRecord(Node* target) const {
    auto found = _byTarget.find(target);
    return found == _byTarget.end() ? nullptr : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // An action holds a single target and a single progress, so one that already has a target
    // cannot be run a second time alongside.
    if (action->getTarget()) {
        platformLog(LOG_WARN, "ActionManager", "an action that is already running was run again; ignored");
        return;
    }
    TargetRecord* record = findRecord(target);
    if (!record) {
        record = new TargetRecord();
        record->target = target;
        // The paused argument counts only for a new record; a node that already has one keeps its
        // current state.
        record->paused = paused;
        target->retain();
        _records.push_back(record);
        _byTarget.emplace(target, record);
    }
    action->retain();
    // The stamp makes stepRecord pass over an action added during the running update, so its first
    // step comes in a later one. Zero marks an action added outside an update.
    record->actions.push_back(Entry{action, _updating ? _updateSerial : 0u});
    action->startWithTarget(target);
}

ActionManager::Entry ActionManager::detachEntry(TargetRecord* record, std::size_t index) {
    const Entry entry = record->actions[index];
    record->actions.erase(record->actions.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing moves the later entries down by one, so the walk's index has to follow. At index 2,
    // removing entry 0 sets it to 1, and the loop's increment leads to the entry that was at 3.
    // The flag tells stepRecord that its current action has already been detached.
    if (record == _currentRecord) {
        const auto position = static_cast<std::ptrdiff_t>(index);
        if (position == record->actionIndex) record->currentActionRemoved = true;
        if (position <= record->actionIndex) --record->actionIndex;
    }
    return entry;
}

// Returns the node whose reference the caller must now release, or null if the record stays in
// use. The release is left to the caller so that it can come after the actions have been stopped.
Node* ActionManager::retireRecordIfIdle(TargetRecord* record) {
    if (record->retired || !record->actions.empty() || record == _currentRecord) return nullptr;
    record->retired = true;
    ++_retiredCount;
    _byTarget.erase(record->target);
    Node* target = record->target;
    record->target = nullptr;
    // Outside an update, retired records are swept once they are the majority,
    // so dropping many nodes one by one stays linear.
    if (!_updating && _retiredCount > 16 && _retiredCount * 2 > _records.size()) compactRecords();
    return target;
}

void ActionManager::compactRecords() {
    if (_retiredCount == 0 || _holdingSweep) return;
    std::size_t kept = 0;
    for (TargetRecord* record : _records) {
        if (record->retired) {
            delete record;
        } else {
            // Survivors slide forward in place, which keeps their order.
            _records[kept++] = record;
        }
    }
    _records.resize(kept);
    _retiredCount = 0;
}

void ActionManager::removeAllActions() {
    // Removing may run code that removes or adds actions elsewhere; take one
    // target at a time, in passes, until a pass finds none with actions left.
    // The sweep waits meanwhile, so that the walk's positions hold.
    const bool wasHolding = _holdingSweep;
    _holdingSweep = true;
    for (bool removedAny = true; removedAny;) {
        removedAny = false;
        for (std::size_t i = 0; i < _records.size(); ++i) {
            TargetRecord* record = _records[i];
            // A record can be empty without being retired while it is the one being stepped;
            // update retires it afterwards.
            if (record->retired || record->actions.empty()) continue;
            removeAllActionsFromTarget(record->target);
            removedAny = true;
        }
    }
    _holdingSweep = wasHolding;
    if (!_updating && _retiredCount > 16 && _retiredCount * 2 > _records.size()) compactRecords();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetRecord* record = findRecord(target);
    if (!record) return;
    std::vector<Entry> removed;
    // The list is emptied before any action is stopped, so code run by a stop finds none of the
    // old actions and can add new ones.
    removed.swap(record->actions);
    if (record == _currentRecord) {
        if (record->currentAction) record->currentActionRemoved = true;
        // The loop in stepRecord increments this to 0, so it continues correctly with whatever has
        // been added to the emptied list.
        record->actionIndex = -1;
    }
    Node* released = retireRecordIfIdle(record);
    for (const Entry& entry : removed) stopAndRelease(entry.action);
    if (released) released->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetRecord* record = findRecord(action->getOriginalTarget());
    if (!record) return;
    auto& actions = record->actions;
    auto found = std::find_if(actions.begin(), actions.end(), [action](const Entry& e) { return e.action == action; });
    if (found == actions.end()) return;
    const Entry entry = detachEntry(record, static_cast<std::size_t>(found - actions.begin()));
    Node* released = retireRecordIfIdle(record);
    stopAndRelease(entry.action);
    if (released) released->release();
}

// Removes only the first match in list order, so several actions sharing a tag need several calls.
// INVALID_TAG matches nothing, even an action that carries it.
void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == Action::INVALID_TAG) return;
    TargetRecord* record = findRecord(target);
    if (!record) return;
    auto& actions = record->actions;
    auto found =
        std::find_if(actions.begin(), actions.end(), [tag](const Entry& e) { return e.action->getTag() == tag; });
    if (found == actions.end()) return;
    const Entry entry = detachEntry(record, static_cast<std::size_t>(found - actions.begin()));
    Node* released = retireRecordIfIdle(record);
    stopAndRelease(entry.action);
    if (released) released->release();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    const TargetRecord* record = findRecord(target);
    if (!record) return nullptr;
    for (const Entry& entry : record->actions) {
        if (entry.action->getTag() == tag) return entry.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    const TargetRecord* record = findRecord(target);
    return record ? record->actions.size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetRecord* record = findRecord(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetRecord* record = findRecord(target)) record->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    const TargetRecord* record = findRecord(target);
    return record && record->paused;
}

void ActionManager::update(float dt) {
    // A callback that drives the manager again would step actions twice.
    if (_updating) return;
    _updating = true;
    // Zero is reserved for entries added outside an update, so the counter skips it when it wraps
    // around.
    if (++_updateSerial == 0) _updateSerial = 1;
    // Indexes, not iterators: records may be added while stepping.
    for (std::size_t i = 0; i < _records.size(); ++i) {
        TargetRecord* record = _records[i];
        if (record->retired || record->paused) continue;
        _currentRecord = record;
        stepRecord(record, dt);
        // Has to be cleared before the next call, which refuses to retire the current record.
        _currentRecord = nullptr;
        if (Node* released = retireRecordIfIdle(record)) released->release();
    }
    _updating = false;
    compactRecords();
}

void ActionManager::stepRecord(TargetRecord* record, float dt) {
    for (record->actionIndex = 0; record->actionIndex < static_cast<std::ptrdiff_t>(record->actions.size());
         ++record->actionIndex) {
        // A callback that pauses the node also holds back its remaining actions in this update.
        if (record->paused) break;
        const Entry entry = record->actions[static_cast<std::size_t>(record->actionIndex)];
        if (entry.addedInUpdate == _updateSerial) continue;
        Action* action = entry.action;
        record->currentAction = action;
        record->currentActionRemoved = false;
        // Held across the step: a callback may remove it from the list.
        action->retain();
        action->step(dt);
        Action* finished = nullptr;
        // An action removed by its own callback has already been stopped and released by that
        // removal; detaching here again would hit another entry.
        if (!record->currentActionRemoved && action->isDone()) {
            finished = detachEntry(record, static_cast<std::size_t>(record->actionIndex)).action;
        }
        record->currentAction = nullptr;
        if (finished) stopAndRelease(finished);
        action->release();
    }
    record->actionIndex = -1;
}

}  // namespace engine
