// Sequence, Spawn, Repeat and RepeatForever: actions made of actions.
#include <algorithm>

#include "ActionCreation.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"

namespace engine {

using action_creation::autoreleased;
using action_creation::withTag;

namespace {

// Entries of other kinds are dropped, and a null array gives an empty list. The pointers are only
// borrowed; the constructor that receives them takes the references.
std::vector<FiniteTimeAction*> finiteActionsOf(Array* array) {
    std::vector<FiniteTimeAction*> actions;
    if (!array) return actions;
    actions.reserve(array->count());
    for (Ref* object : *array) {
        if (auto* action = dynamic_cast<FiniteTimeAction*>(object)) actions.push_back(action);
    }
    return actions;
}

std::vector<FiniteTimeAction*> clonesOf(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(actions.size());
    for (FiniteTimeAction* action : actions) copies.push_back(action->clone());
    return copies;
}

}  // namespace

// Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return autoreleased(new Sequence(actions));
}

Sequence* Sequence::create(Array* actions) { return create(finiteActionsOf(actions)); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

// Each start is the sum of the durations before it: children of 1, 2 and 0.5 seconds start at 0, 1
// and 3, for a total of 3.5. Nulls are skipped in both lists, so _actions and _starts keep
// matching indexes.
Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0.f) {
    float total = 0.f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        _actions.push_back(action);
        _starts.push_back(total);
        total += action->getDuration();
    }
    setDuration(total);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) action->release();
}

Sequence* Sequence::clone() const { return withTag(create(clonesOf(_actions)), _tag); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _next = 0;
    _nextStarted = false;
}

void Sequence::stop() {
    if (_nextStarted) {
        // Cleared before the child is told, so a nested stop() finds nothing left to stop.
        _nextStarted = false;
        _actions[_next]->stop();
    }
    ActionInterval::stop();
}

// Walks through every child the time has passed, so a long frame still gives each one its start,
// update(1) and stop, in order. With children of 1 and 2 seconds, t = 0.5 means now = 1.5: the
// first is finished and the second gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const unsigned run = getStartCount();
    const bool end = t >= 1.f;
    const float now = t * _duration;
    while (_next < _actions.size()) {
        FiniteTimeAction* child = _actions[_next];
        const float start = _starts[_next];
        // At t = 1 the time comparisons are bypassed, so rounding in the summed starts cannot
        // leave the last child unfinished.
        if (!end && now < start) return;
        if (!_nextStarted) {
            _nextStarted = true;
            child->startWithTarget(_target);
        }
        const float length = child->getDuration();
        if (!end && now < start + length) {
            // The length is above zero here, since now is at least start but below start + length.
            // A child without duration goes straight to update(1).
            child->update((now - start) / length);
            return;
        }
        child->update(1.f);
        // The child's update may have stopped or restarted this sequence; carrying on would then
        // change the state of another run.
        if (interruptedSince(run)) return;
        _nextStarted = false;
        child->stop();
        ++_next;
    }
}

// Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return autoreleased(new Spawn(actions)); }

Spawn* Spawn::create(Array* actions) { return create(finiteActionsOf(actions)); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : ActionInterval(0.f) {
    float longest = 0.f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        action->retain();
        _actions.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    // One flag per child, true from its start until it is stopped, so that no child is stopped
    // twice.
    _running.assign(_actions.size(), false);
    setDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions) action->release();
}

Spawn* Spawn::clone() const { return withTag(create(clonesOf(_actions)), _tag); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        _actions[i]->startWithTarget(target);
        _running[i] = true;
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_running[i]) continue;
        _running[i] = false;
        _actions[i]->stop();
    }
    ActionInterval::stop();
}

// Every running child sees the same clock. With children of 1 and 3 seconds, t = 0.5 means now =
// 1.5: the first gets 1 and is stopped, the second gets 0.5.
void Spawn::update(float t) {
    const unsigned run = getStartCount();
    const float now = t * _duration;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        if (!_running[i]) continue;
        FiniteTimeAction* child = _actions[i];
        // A child of zero length meets now >= length at once, so the division below is not reached
        // with zero.
        const float length = child->getDuration();
        // Shorter children end early and then keep their end state.
        const float local = (t >= 1.f || now >= length) ? 1.f : now / length;
        child->update(local);
        if (interruptedSince(run)) return;
        if (local >= 1.f) {
            _running[i] = false;
            child->stop();
        }
    }
}

// Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return action ? autoreleased(new Repeat(action, times)) : nullptr;
}

// The duration is read before the body runs, so the action must not be null; create() answers null
// in that case.
Repeat::Repeat(FiniteTimeAction* action, unsigned int times)
    : ActionInterval(action->getDuration() * static_cast<float>(times)), _inner(action), _times(times) {
    _inner->retain();
}

Repeat::~Repeat() { _inner->release(); }

Repeat* Repeat::clone() const { return withTag(create(_inner->clone(), _times), _tag); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    // With zero times the inner action is never started, and stop() then leaves it alone.
    _innerRunning = _times > 0;
    if (_innerRunning) _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_innerRunning) {
        _innerRunning = false;
        _inner->stop();
    }
    ActionInterval::stop();
}

// Stretches t over all the rounds: with _times = 4, t = 0.625 gives runs = 2.5, so two rounds are
// completed and the third gets 0.5. Exactly on a boundary, as at runs = 2, the second round is
// finished and the third is started with update(0).
void Repeat::update(float t) {
    const unsigned run = getStartCount();
    const bool end = t >= 1.f;
    // How many runs of the inner action the time line has covered.
    const float runs = t * static_cast<float>(_times);
    while (_completed < _times) {
        if (!end && runs < static_cast<float>(_completed) + 1.f) {
            _inner->update(runs - static_cast<float>(_completed));
            return;
        }
        _inner->update(1.f);
        if (interruptedSince(run)) return;
        _innerRunning = false;
        _inner->stop();
        ++_completed;
        // The last round is not started again, so the inner action stays at its end state.
        if (_completed < _times) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
    }
}

// RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return action ? autoreleased(new RepeatForever(action)) : nullptr;
}

RepeatForever::RepeatForever(ActionInterval* action) : ActionInterval(0.f), _inner(action) { _inner->retain(); }

RepeatForever::~RepeatForever() { _inner->release(); }

RepeatForever* RepeatForever::clone() const { return withTag(create(_inner->clone()), _tag); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

// Bypasses update() and hands the time straight to the inner action, restarting it whenever it is
// done. If a round of 1 second has an elapsed time of 2.5, the leftover 1.5 goes to the next
// round, and any excess there to the one after.
void RepeatForever::step(float dt) {
    const unsigned run = getStartCount();
    _inner->step(dt);
    if (interruptedSince(run) || !_inner->isDone()) return;
    // Without a duration the leftover would not shrink from round to round, and the loop below
    // might never end.
    if (_inner->getDuration() <= 0.f) {
        // Nothing to carry over: an empty round runs once a frame.
        _inner->stop();
        _inner->startWithTarget(_target);
        return;
    }
    // Start the next round with the time left over from this step, as many
    // rounds as the step spans.
    float leftover = _inner->getElapsed() - _inner->getDuration();
    for (;;) {
        _inner->stop();
        _inner->startWithTarget(_target);
        // Stepped by zero first, so the new round has run once even when there is no leftover and
        // the loop ends here.
        _inner->step(0.f);
        if (interruptedSince(run)) return;
        if (leftover <= 0.f) return;
        _inner->step(leftover);
        if (interruptedSince(run) || !_inner->isDone()) return;
        leftover = _inner->getElapsed() - _inner->getDuration();
    }
}

}  // namespace engine
