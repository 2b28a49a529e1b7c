/*
 * Keeps the target and start count that actions share, with empty stepping hooks, and wraps an
 * inner action to scale the time it is given. Starting or stopping the wrapper does the same to
 * the inner action, whose end is also the wrapper's end.
 */
#include "engine/Action.h"

#include "ActionCreation.h"
#include "engine/ActionInterval.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
    ++_startCount;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

Speed* Speed::create(ActionInterval* action, float speed) {
    return action ? action_creation::autoreleased(new Speed(action, speed)) : nullptr;
}

Speed::Speed(ActionInterval* action, float speed) : _inner(action), _speed(speed) { _inner->retain(); }

Speed::~Speed() { _inner->release(); }

Speed* Speed::clone() const { return action_creation::withTag(create(_inner->clone(), _speed), _tag); }

bool Speed::isDone() const { return _inner->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    // An inner action that has already lost its target is not stopped a second time.
    if (_inner->getTarget()) _inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // A negative speed would run time backwards past the start.
    _inner->step(_speed > 0.f ? dt * _speed : 0.f);
}

}  // namespace engine
