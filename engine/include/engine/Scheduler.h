#pragma once

#include <climits>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Node;

// Repeat count of a timer that never stops by itself.
constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Runs per-frame updates and member-function timers. Time only moves
// through `update(dt)`, which the director calls once per frame.
//
// - Updates run first, ordered by priority (lower first), then by arrival;
//   timers follow, target by target in order of arrival.
// - A timer fires repeat + 1 times (`kRepeatForever`: until removed): the
//   first after `delay` when delay > 0, else after `interval`; then every
//   `interval`. Interval 0 fires every frame. A frame longer than several
//   intervals fires once per interval it covers, each call getting the
//   interval as its dt (interval-0 timers get the frame's dt, once).
// - Scheduling a selector that is already scheduled for the target updates
//   its interval, repeat count and delay and keeps its elapsed time.
// - Every target with a timer or an update is retained until its last one
//   is removed; removal from inside a callback is safe and the target stays
//   alive until the frame's update is over.
// - Timers and updates added during `update` run from the next frame.
// - A target's paused state belongs to its entry; pausing a target that has
//   nothing scheduled does nothing.
class Scheduler : public Ref {
public:
    Scheduler() = default;
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // `paused` applies when the target has nothing scheduled yet; otherwise
    // the target keeps its paused state.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned repeat,
                          float delay, bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
        scheduleSelector(selector, target, interval, kRepeatForever, 0.f, paused);
    }
    // Calls `target->update(dt)` every frame. Scheduling again changes nothing.
    void scheduleUpdateForTarget(Node* target, int priority, bool paused);

    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    void unscheduleUpdateForTarget(const Ref* target);
    void unscheduleAllForTarget(Ref* target);
    // Every target, every timer and update.
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isUpdateScheduled(const Ref* target) const;

    void update(float dt);

private:
    struct Timer {
        SEL_SCHEDULE selector;
        double interval;
        double delay;
        unsigned repeat;
        unsigned timesFired;
        double elapsed;  // since scheduling or the last firing
        unsigned addedInUpdate;
        bool removed;
    };
    struct Record {
        Ref* target;  // retained while the record is live; null once released
        std::vector<Timer> timers;
        bool hasUpdate = false;
        unsigned updateSerial = 0;  // tells the record's current update entry from stale ones
        bool paused = false;
        bool dead = false;  // nothing left; freed at the next compaction
    };
    struct UpdateEntry {
        Record* record;
        Node* target;
        int priority;
        unsigned addedInUpdate;
        unsigned serial;  // the record's updateSerial when scheduled
    };

    static bool isLive(const UpdateEntry& entry);
    Record* findRecord(const Ref* target) const;
    Record* obtainRecord(Ref* target, bool paused);
    void fireTimers(Record* record, float dt);
    // Marks a record with nothing left dead; outside `update` its target is
    // released at once.
    void dropIfEmpty(Record* record);
    // Sweeps removed timers, stale update entries and dead records; run at
    // the end of `update` (or when everything goes), so that many removals
    // cost one pass.
    void compact();
    // Puts entries appended out of priority order in place.
    void sortUpdates();

    std::vector<Record*> _records;  // order of arrival
    std::unordered_map<const Ref*, Record*> _byTarget;  // records not yet released
    std::vector<UpdateEntry> _updates;  // by priority, then arrival (once sorted)
    unsigned _updateSerial = 0;
    bool _updating = false;
    bool _needsCompaction = false;
    bool _updatesUnsorted = false;  // entries appended out of priority order sit at the end
    std::size_t _releasedRecords = 0;  // dead records already without target, since the last compaction
};

}  // namespace engine
