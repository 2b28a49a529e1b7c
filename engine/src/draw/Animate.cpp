/*
 * Shows the frames of an Animation on a Sprite over time. A finite animation leaves its timing to
 * ActionInterval and takes its progress in update(), while an endless one keeps its own clock in
 * step(); both end in showFrameAt(), which turns seconds into a frame index. startWithTarget()
 * must come first, since it resets the clock and the shown index, and stop() puts the original
 * frame back if the animation asks for it.
 */
#include "engine/draw/Animate.h"

#include <cfloat>
#include <cmath>

#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

namespace {
// Frame times are sums of float frame steps; a step that lands a hair
// before a frame's start still counts as reaching it.
constexpr double kSlotTolerance = 1e-4;

float totalDuration(const Animation* animation) {
    // An endless animation has no length to give, so the largest float stands in; isDone() and
    // step() go by isForever() instead.
    if (animation->isForever()) return FLT_MAX;
    return static_cast<float>(static_cast<double>(animation->getDuration()) * animation->getLoops());
}
}  // namespace

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* animate = new Animate(animation);
    animate->autorelease();
    return animate;
}

Animate::Animate(Animation* animation) : ActionInterval(totalDuration(animation)), _animation(animation) {
    _animation->retain();
}

Animate::~Animate() {
    releaseAndClear(_originalFrame);
    _animation->release();
}

Animate* Animate::clone() const {
    Animate* copy = create(_animation);
    copy->setTag(_tag);
    return copy;
}

bool Animate::isDone() const { return !_animation->isForever() && ActionInterval::isDone(); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    releaseAndClear(_originalFrame);
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite && _animation->getRestoreOriginalFrame()) {
        _originalFrame = sprite->displayFrame();
        if (_originalFrame) _originalFrame->retain();
    }
    _clock = 0.0;
    // No index matches -1, so the first frame is set even when it is frame 0.
    _shownIndex = -1;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _originalFrame && _animation->getRestoreOriginalFrame()) sprite->setDisplayFrame(_originalFrame);
    releaseAndClear(_originalFrame);
    ActionInterval::stop();
}

void Animate::step(float dt) {
    if (!_animation->isForever()) {
        ActionInterval::step(dt);
        return;
    }
    // The first tick only marks the start: its dt is not counted, so playback begins at time 0.
    if (_firstTick) {
        _firstTick = false;
        _clock = 0.0;
    } else if (dt > 0.f) {
        _clock += dt;
    }
    _elapsed = static_cast<float>(_clock);
    showFrameAt(_clock);
}

void Animate::update(float t) {
    if (_animation->isForever()) {
        // Driven by a composite: t spans one pass.
        showFrameAt(static_cast<double>(t) * _animation->getDuration());
        return;
    }
    if (t >= 1.f) {
        showFrameAt(INFINITY);
        return;
    }
    showFrameAt(static_cast<double>(t) * _duration);
}

void Animate::showFrameAt(double seconds) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    Array* frames = _animation->getFrames();
    const unsigned count = frames->count();
    if (!sprite || count == 0) return;

    const double delay = _animation->getDelayPerUnit();
    // The last frame is the answer for a zero delay, for infinity and for a time past the last
    // loop.
    unsigned index = count - 1;
    if (delay > 0.0 && std::isfinite(seconds)) {
        // With a delay of 0.1, 4 frames and 2 loops, 0.55 seconds falls in slot 5 of 8, and 5 mod
        // 4 gives frame 1.
        const double slot = std::floor(seconds / delay + kSlotTolerance);
        const double slots = _animation->isForever()
                                 ? INFINITY
                                 : static_cast<double>(count) * _animation->getLoops();
        if (slot < slots) index = static_cast<unsigned>(std::fmod(slot < 0.0 ? 0.0 : slot, count));
    }
    if (static_cast<int>(index) == _shownIndex) return;
    _shownIndex = static_cast<int>(index);
    sprite->setDisplayFrame(static_cast<SpriteFrame*>(frames->objectAtIndex(index)));
}

}  // namespace engine
