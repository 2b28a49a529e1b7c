/*
 * Actions that change a node property over a duration. step adds up the elapsed time and turns it
 * into progress from 0 to 1, which update maps onto the property. startWithTarget has to come
 * first, since it records the node's current value as the starting point; the relative variants
 * work from that value, so a restart continues from wherever the node then is. Clones copy the
 * requested values, not the progress.
 */
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "ActionCreation.h"
#include "engine/Node.h"

namespace engine {

using action_creation::autoreleased;
using action_creation::withTag;

namespace {

// At the end `to` itself is returned, because from + (to - from) can miss it by a rounding error.
float lerp(float from, float to, float t) { return t >= 1.f ? to : from + (to - from) * t; }

Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return t >= 1.f ? to : Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
}

std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    if (t >= 1.f) return to;
    const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    // Rounds to the nearest value: halfway from 0 to 255 is 127.5, which becomes 128. The clamp
    // keeps a result outside the byte range from being mangled by the cast.
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

}  // namespace

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.f;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    // The first step after a start counts no time, so a long frame before it does not eat into the
    // action; with a positive duration its update runs at progress 0. Later steps ignore a dt that
    // is zero or negative.
    if (_firstTick) {
        _firstTick = false;
        _elapsed = 0.f;
    } else if (dt > 0.f) {
        _elapsed += dt;
    }
    // A duration of 2 with 0.5 elapsed gives 0.25. Without a positive duration the progress is 1
    // at once, which also avoids dividing by zero.
    const float t = _duration > 0.f ? std::min(1.f, _elapsed / _duration) : 1.f;
    update(t);
}

// MoveTo / MoveBy

MoveTo* MoveTo::create(float duration, const Vec2& position) { return autoreleased(new MoveTo(duration, position)); }

MoveTo* MoveTo::clone() const { return withTag(create(_duration, _end), _tag); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (_target) _target->setPosition(lerp(_start, _end, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return autoreleased(new MoveBy(duration, delta)); }

// Copies the requested delta, not _end, which is worked out only when the action starts.
MoveBy* MoveBy::clone() const { return withTag(create(_duration, _delta), _tag); }

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Needs the _start that the call above has just read, so the order matters. From here on
    // MoveTo::update does the work.
    _end = _start + _delta;
}

// JumpBy / JumpTo

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return autoreleased(new JumpBy(duration, delta, height, jumps));
}

JumpBy* JumpBy::clone() const { return withTag(create(_duration, _delta, _height, _jumps), _tag); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!_target) return;
    if (t >= 1.f) {
        // The end position is set directly, so that rounding in the hop calculation cannot leave
        // the node slightly off.
        _target->setPosition(_start + _delta);
        return;
    }
    // Each hop is a parabola over its share of the time line.
    const float hop = std::fmod(t * static_cast<float>(_jumps), 1.f);
    // The factor 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle. With 2 jumps
    // and t = 0.25, hop is 0.5 and the lift is the full _height.
    const float lift = _height * 4.f * hop * (1.f - hop);
    _target->setPosition(Vec2(_start.x + _delta.x * t, _start.y + _delta.y * t + lift));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return autoreleased(new JumpTo(duration, position, height, jumps));
}

JumpTo* JumpTo::clone() const { return withTag(create(_duration, _end, _height, _jumps), _tag); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Turns the absolute goal into an offset from the start, which JumpBy::update uses; _end stays
    // untouched for clones and restarts.
    _delta = _end - _start;
}

// ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

ScaleTo* ScaleTo::clone() const { return withTag(create(_duration, _endX, _endY), _tag); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(lerp(_startX, _endX, t));
    _target->setScaleY(lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return autoreleased(new ScaleBy(duration, factorX, factorY));
}

ScaleBy* ScaleBy::clone() const { return withTag(create(_duration, _factorX, _factorY), _tag); }

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factor multiplies the scale found at the start: from 2 with factor 1.5 the end is 3.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

// RotateTo / RotateBy

RotateTo* RotateTo::create(float duration, float angle) { return autoreleased(new RotateTo(duration, angle)); }

RotateTo* RotateTo::clone() const { return withTag(create(_duration, _end), _tag); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both angles are brought within one turn so that the node never spins
    // more than half a turn; it ends on the requested angle itself.
    _start = std::fmod(target->getRotation(), 360.f);
    // fmod keeps the sign, so the difference lies between -360 and 360 and one correction is
    // enough. From 350 to 10 it is -340, which becomes a turn of +20.
    _turn = std::fmod(_end - _start, 360.f);
    if (_turn > 180.f) _turn -= 360.f;
    if (_turn < -180.f) _turn += 360.f;
}

void RotateTo::update(float t) {
    // On the way the angle may pass a full circle, as in 350 to 370; the last update then writes
    // the requested 10, which is the same direction.
    if (_target) _target->setRotation(t >= 1.f ? _end : _start + _turn * t);
}

RotateBy* RotateBy::create(float duration, float deltaAngle) {
    return autoreleased(new RotateBy(duration, deltaAngle));
}

RotateBy* RotateBy::clone() const { return withTag(create(_duration, _delta), _tag); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    // The delta is not shortened as in RotateTo, so 720 makes two full turns. Only the upper end
    // of the progress is capped.
    if (_target) _target->setRotation(_start + _delta * std::min(t, 1.f));
}

// FadeTo / FadeIn / FadeOut

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }

FadeTo* FadeTo::clone() const { return withTag(create(_duration, _end), _tag); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpByte(_start, _end, t));
}

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }

FadeIn* FadeIn::clone() const { return withTag(create(_duration), _tag); }

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

FadeOut* FadeOut::clone() const { return withTag(create(_duration), _tag); }

// TintTo

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return autoreleased(new TintTo(duration, Color3B(red, green, blue)));
}

TintTo* TintTo::clone() const { return withTag(create(_duration, _end.r, _end.g, _end.b), _tag); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    // Each channel is blended and rounded on its own.
    _target->setColor(
        Color3B(lerpByte(_start.r, _end.r, t), lerpByte(_start.g, _end.g, t), lerpByte(_start.b, _end.b, t)));
}

// DelayTime

DelayTime* DelayTime::create(float duration) { return autoreleased(new DelayTime(duration)); }

DelayTime* DelayTime::clone() const { return withTag(create(_duration), _tag); }

}  // namespace engine
