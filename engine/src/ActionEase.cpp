/*
 * Bends the time line of another interval action. The wrapper runs its own clock with the inner
 * action's duration, and its update hands the curved progress to the inner action's update. Start
 * and stop are forwarded, so both work on the same target.
 */
#include "engine/ActionEase.h"

#include <algorithm>
#include <cmath>

#include "ActionCreation.h"

namespace engine {

using action_creation::autoreleased;
using action_creation::withTag;

ActionEase::ActionEase(ActionInterval* action) : ActionInterval(action->getDuration()), _inner(action) {
    _inner->retain();
}

ActionEase::~ActionEase() { _inner->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // An inner action without a target is not running, so only the wrapper itself is stopped.
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

// Progress of 1 or more skips the curve and passes exactly 1, so the inner action lands on its
// end; negative progress becomes 0 before it reaches the curve.
void ActionEase::update(float t) { _inner->update(t >= 1.f ? 1.f : ease(std::max(t, 0.f))); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseIn(action, rate)) : nullptr;
}
EaseIn* EaseIn::clone() const { return withTag(create(_inner->clone(), _rate), _tag); }
float EaseIn::ease(float t) const { return std::pow(t, _rate); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseOut(action, rate)) : nullptr;
}
EaseOut* EaseOut::clone() const { return withTag(create(_inner->clone(), _rate), _tag); }
// A rate that is not positive falls back to linear, which also avoids dividing by zero.
float EaseOut::ease(float t) const { return _rate > 0.f ? std::pow(t, 1.f / _rate) : t; }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return action ? autoreleased(new EaseInOut(action, rate)) : nullptr;
}
EaseInOut* EaseInOut::clone() const { return withTag(create(_inner->clone(), _rate), _tag); }
float EaseInOut::ease(float t) const {
    const float doubled = t * 2.f;
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125, and t = 0.75 mirrors it as 1 - 0.125 =
    // 0.875.
    if (doubled < 1.f) return 0.5f * std::pow(doubled, _rate);
    return 1.f - 0.5f * std::pow(2.f - doubled, _rate);
}

}  // namespace engine
