#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {
// Float frame times add up with rounding; a timer due within this margin fires.
constexpr double kDueMargin = 1e-6;
// A frame long enough to cover more intervals than this (a return from the
// background) fires no more than this many times and drops the rest.
constexpr unsigned kMaxFiringsPerFrame = 60;
}  // namespace

Scheduler::~Scheduler() { unscheduleAll(); }

bool Scheduler::isLive(const UpdateEntry& entry) {
    const Record* record = entry.record;
    return !record->dead && record->hasUpdate && record->updateSerial == entry.serial;
}

Scheduler::Record* Scheduler::findRecord(const Ref* target) const {
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

Scheduler::Record* Scheduler::obtainRecord(Ref* target, bool paused) {
    Record* record = findRecord(target);
    if (record) {
        if (record->dead) {
            // Emptied during this update and not yet released: in use again.
            record->dead = false;
            record->paused = paused;
        }
        return record;
    }
    record = new Record();
    record->target = target;
    record->paused = paused;
    target->retain();
    _records.push_back(record);
    _byTarget[target] = record;
    return record;
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat,
                                 float delay, bool paused) {
    if (!selector || !target) return;
    Record* record = obtainRecord(target, paused);
    const double safeInterval = interval > 0.f ? interval : 0.0;
    const double safeDelay = delay > 0.f ? delay : 0.0;
    for (Timer& timer : record->timers) {
        if (timer.selector == selector && !timer.removed) {
            timer.interval = safeInterval;
            timer.delay = safeDelay;
            timer.repeat = repeat;
            return;
        }
    }
    record->timers.push_back(
        Timer{selector, safeInterval, safeDelay, repeat, 0, 0.0, _updating ? _updateSerial : 0, false});
}

void Scheduler::scheduleUpdateForTarget(Node* target, int priority, bool paused) {
    if (!target) return;
    Record* record = obtainRecord(target, paused);
    if (record->hasUpdate) return;
    record->hasUpdate = true;
    // An entry of an earlier update of this record may still be listed; the
    // serial marks it stale.
    ++record->updateSerial;
    UpdateEntry entry{record, target, priority, _updating ? _updateSerial : 0, record->updateSerial};
    if (_updating) {
        // The running walk uses indices: put new entries at the end and
        // sort them in after the frame.
        _updates.push_back(entry);
        _updatesUnsorted = true;
        _needsCompaction = true;
        return;
    }
    // Appended; one sort before the next frame puts entries of mixed
    // priorities in place instead of one insertion each.
    if (!_updates.empty() && priority < _updates.back().priority) _updatesUnsorted = true;
    _updates.push_back(entry);
}

void Scheduler::sortUpdates() {
    if (!_updatesUnsorted) return;
    _updatesUnsorted = false;
    // Stable: same priority keeps arrival order.
    std::stable_sort(_updates.begin(), _updates.end(),
                     [](const UpdateEntry& l, const UpdateEntry& r) { return l.priority < r.priority; });
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target) {
    Record* record = findRecord(target);
    if (!record || !selector) return;
    for (Timer& timer : record->timers) {
        if (timer.selector == selector && !timer.removed) {
            timer.removed = true;
            _needsCompaction = true;
            break;
        }
    }
    dropIfEmpty(record);  // may release the target
}

void Scheduler::unscheduleUpdateForTarget(const Ref* target) {
    Record* record = findRecord(target);
    if (!record || !record->hasUpdate) return;
    record->hasUpdate = false;  // its entry is stale from now on
    _needsCompaction = true;
    dropIfEmpty(record);  // may release the target
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    Record* record = findRecord(target);
    if (!record) return;
    for (Timer& timer : record->timers) timer.removed = true;
    record->hasUpdate = false;
    _needsCompaction = true;
    dropIfEmpty(record);  // may release the target
}

void Scheduler::unscheduleAll() {
    for (Record* record : _records) {
        for (Timer& timer : record->timers) timer.removed = true;
        record->hasUpdate = false;
        record->dead = true;
    }
    _needsCompaction = true;
    if (!_updating) compact();
}

void Scheduler::pauseTarget(Ref* target) {
    if (Record* record = findRecord(target)) record->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    if (Record* record = findRecord(target)) record->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    const Record* record = findRecord(target);
    return record && !record->dead && record->paused;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    const Record* record = findRecord(target);
    if (!record) return false;
    for (const Timer& timer : record->timers) {
        if (timer.selector == selector && !timer.removed) return true;
    }
    return false;
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    const Record* record = findRecord(target);
    return record && record->hasUpdate;
}

void Scheduler::dropIfEmpty(Record* record) {
    if (record->dead || record->hasUpdate) return;
    for (const Timer& timer : record->timers) {
        if (!timer.removed) return;
    }
    record->dead = true;
    _needsCompaction = true;
    if (_updating) return;  // released when the update is over
    // The record itself waits for the next compaction; the target goes now.
    Ref* target = record->target;
    record->target = nullptr;
    _byTarget.erase(target);
    // Without frames (a scheduler driven by hand) nothing else would sweep.
    if (++_releasedRecords > 16 && _releasedRecords * 2 > _records.size()) compact();
    target->release();  // may call back in: the lists are consistent
}

void Scheduler::compact() {
    _needsCompaction = false;
    _releasedRecords = 0;
    for (Record* record : _records) {
        auto& timers = record->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const Timer& t) { return t.removed; }),
                     timers.end());
        for (Timer& timer : timers) timer.addedInUpdate = 0;
    }
    _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const UpdateEntry& e) { return !isLive(e); }),
                   _updates.end());
    for (UpdateEntry& entry : _updates) entry.addedInUpdate = 0;
    // Entries added during the frame went to the end.
    sortUpdates();
    std::vector<Ref*> released;
    auto firstDead = std::stable_partition(_records.begin(), _records.end(), [](Record* r) { return !r->dead; });
    for (auto it = firstDead; it != _records.end(); ++it) {
        if (Ref* target = (*it)->target) {
            _byTarget.erase(target);
            released.push_back(target);
        }
        delete *it;
    }
    _records.erase(firstDead, _records.end());
    // Releasing may run destructors that call back in: the lists are settled.
    for (Ref* target : released) target->release();
}

void Scheduler::update(float dt) {
    if (_updating) return;  // not re-entrant
    _updating = true;
    ++_updateSerial;
    if (_updateSerial == 0) ++_updateSerial;  // 0 marks entries added outside a frame
    sortUpdates();

    for (std::size_t i = 0; i < _updates.size(); ++i) {
        const UpdateEntry entry = _updates[i];
        if (!isLive(entry) || entry.addedInUpdate == _updateSerial || entry.record->paused) continue;
        entry.target->update(dt);
    }

    for (std::size_t r = 0; r < _records.size(); ++r) {
        Record* record = _records[r];
        if (!record->dead && !record->paused) fireTimers(record, dt);
    }

    _updating = false;
    if (_needsCompaction) compact();
}

void Scheduler::fireTimers(Record* record, float dt) {
    Ref* target = record->target;
    for (std::size_t i = 0; i < record->timers.size(); ++i) {
        if (record->timers[i].removed || record->timers[i].addedInUpdate == _updateSerial) continue;
        record->timers[i].elapsed += dt;
        unsigned firings = 0;
        for (; firings < kMaxFiringsPerFrame; ++firings) {
            // Callbacks may grow the vector: index afresh after each one.
            Timer& timer = record->timers[i];
            if (timer.removed || record->paused || record->dead) break;
            const bool delayed = timer.timesFired == 0 && timer.delay > 0.0;
            const double due = delayed ? timer.delay : timer.interval;
            if (timer.elapsed + kDueMargin < due) break;
            const double passed = due > 0.0 ? due : timer.elapsed;
            timer.elapsed = due > 0.0 ? timer.elapsed - due : 0.0;
            ++timer.timesFired;
            const bool last = timer.repeat != kRepeatForever && timer.timesFired > timer.repeat;
            const SEL_SCHEDULE selector = timer.selector;
            if (last) {
                // Gone before the call, so that the callback may schedule it anew.
                timer.removed = true;
                _needsCompaction = true;
            }
            (target->*selector)(static_cast<float>(passed));
            if (last) {
                dropIfEmpty(record);
                break;
            }
            // Every-frame timers fire once per frame.
            if (record->timers[i].interval <= 0.0) break;
        }
        Timer& timer = record->timers[i];
        if (firings == kMaxFiringsPerFrame && !timer.removed && timer.interval > 0.0) {
            // Past the firing limit: drop the missed firings, keep the phase.
            timer.elapsed = std::fmod(timer.elapsed, timer.interval);
        }
    }
}

}  // namespace engine
