/*
 * Adds up capped frame steps and unschedules itself once past the duration; a 0.5 s frame counts
 * as 0.04.
 */
#include "Util/Timer.h"

#include <algorithm>

Timer::Timer() { onEnter(); }

void Timer::start(float duration) {
    _ticking = true;
    _duration = duration;
    scheduleUpdate();
}

void Timer::update(float dt) {
    _elapsed += std::min(dt, kMaxStep);
    if (_elapsed > _duration) {
        unscheduleUpdate();
        _elapsed = 0.f;
        _ticking = false;
    }
}
