// Free swimming of a fish: the speed by species and hunger, legs that each
// start the next, steering, depth, the tap on the glass, the scripted moves
// of taps and food mode, and the areas through which food and touches find it.
#include <cmath>

#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "fish/FishRandom.h"
#include "model/GameCore.h"

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kDegreesPerRadian = 57.29578f;
// Height a free leg may climb or sink, in design units.
constexpr float kLegHeightStep = 40.f;
// A fish this hungry keeps to the lower part of the window.
constexpr int kHungryCeilingBelow = 11;
constexpr float kHungryCeilingShare = 0.7f;
// Scripted moves, in design units per second.
constexpr float kScriptedSpeed = 30.f;
constexpr float kStarvingScriptedSpeed = 7.5f;
constexpr float kGatheringSpeed = 20.f;
// Smallest side of a touch box, in design units.
constexpr float kTouchSide = 80.f;
constexpr float kFoodSensorHalfWidth = 240.f;

// Design units per second by speed type: full (75 and more), normal, hungry (10 and less).
struct SwimSpeeds {
    float full, normal, hungry;
};
constexpr SwimSpeeds kSwimSpeeds[] = {
    {30, 20, 4},     // 0
    {24, 16, 4},     // 1
    {18, 12, 4},     // 2
    {12, 8, 4},      // 3
    {8, 6, 4},       // 4
    {600, 550, 4},   // 5
    {300, 200, 100}, // 6
    {18, 12, 4},     // 7
    {60, 40, 20},    // 8
    {6, 4, 2},       // 9
    {200, 100, 50},  // 10
};
constexpr SwimSpeeds kOtherSwimSpeeds = {18, 12, 4};

engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }

int trunc(float value) { return static_cast<int>(value); }

float distance(const engine::Vec2& a, const engine::Vec2& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A scripted move (tag 2) at the speed in points per second; without a
// callback of the caller's it ends in _movedToTarget, which swims on.
void glideTo(Fish* fish, const engine::Vec2& target, float speed, engine::FiniteTimeAction* callback) {
    engine::Sprite* sprite = fish->getSprite();
    if (!sprite) return;
    fish->changeTargetPointAction(target, true);
    engine::FiniteTimeAction* end =
        callback ? callback : engine::CallFunc::create(fish, callfunc_sel(Fish::_movedToTarget));
    fish->startSwim(
        engine::Sequence::create(engine::MoveTo::create(distance(sprite->getPosition(), target) / speed, target), end));
}

}  // namespace

float Fish::_swimSpeed() {
    const bool known = _speedType >= 0 && _speedType < static_cast<int>(sizeof kSwimSpeeds / sizeof kSwimSpeeds[0]);
    const SwimSpeeds& speeds = known ? kSwimSpeeds[_speedType] : kOtherSwimSpeeds;
    const int hunger = getHungryPercent();
    if (hunger >= 75) return speeds.full;
    if (hunger <= 10) return speeds.hungry;
    return speeds.normal;
}

void Fish::move() {
    stopSwim();
    if (!_sprite) return;
    const engine::Vec2 at = _sprite->getPosition();
    const int x = _randomSwimX();
    const int top = getHungryPercent() < kHungryCeilingBelow
                        ? trunc(windowSize().height * kHungryCeilingShare - _sprite->getContentSize().height * 0.5f)
                        : trunc(_moveMaxY);
    const int step = trunc(WindowUtility::resizeY(kLegHeightStep));
    int hi = trunc(at.y + static_cast<float>(step));
    if (hi > top) hi = top;
    int lo = trunc(at.y - static_cast<float>(step));
    if (static_cast<float>(lo) < _moveMinY) lo = trunc(_moveMinY);
    // Above its ceiling (just got hungry) the fish sinks a step per leg.
    const int y = hi > lo ? lo + static_cast<int>(FishRandom::below(hi + 1 - lo)) : lo;
    _swimLegTo(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void Fish::_swimLegTo(const engine::Vec2& target) {
    changeTargetPointAction(target, true);
    const float duration = distance(_sprite->getPosition(), target) / WindowUtility::resizeX(_swimSpeed());
    startSwim(engine::Sequence::create(engine::MoveTo::create(duration, target),
                                       engine::CallFunc::create(this, callfunc_sel(Fish::_moved))));
}

int Fish::_randomSwimX() const {
    return _moveMinX + static_cast<int>(FishRandom::below(_moveMaxX + 1 - _moveMinX));
}

void Fish::_moved() {
    if (!_sprite) return;
    const float halfWidth = _sprite->getBoundingBox().size.width * 0.5f;
    const float x = _sprite->getPositionX();
    // Entirely off the screen: it comes back in front of or behind the others, unseen.
    if (x <= -halfWidth || x >= windowSize().width + halfWidth) _setRandomVertexZ();
    move();
}

void Fish::stopSwim() {
    if (_sprite) _sprite->stopActionByTag(kSwimTag);
}

void Fish::startSwim(engine::FiniteTimeAction* action) {
    if (!action || !_sprite) return;
    action->setTag(kSwimTag);
    _sprite->runAction(action);
}

void Fish::changeTargetPointAction(const engine::Vec2& target, bool animated) {
    if (!_sprite) return;
    const engine::Vec2 at = _sprite->getPosition();
    const float angle = std::atan2(at.y - target.y, at.x - target.x) * kDegreesPerRadian;
    float rotation = 0.f;
    // The pictures face left; the flip turns the fish to the right.
    if (target.x > at.x) {
        _sprite->setFlipX(true);
        rotation = angle >= 0.f ? 180.f - angle : -180.f - angle;
    } else {
        _sprite->setFlipX(false);
        rotation = -angle;
    }
    if (animated) {
        _sprite->runAction(engine::RotateTo::create(kTurnSeconds, rotation));
    } else {
        _sprite->setRotation(rotation);
    }
}

void Fish::setRandomPosition() {
    stopSwim();
    if (!_sprite) return;
    const int x = _randomSwimX();
    const float y = _moveMinY + static_cast<float>(FishRandom::below(trunc(_moveMaxY - _moveMinY + 1.f)));
    _sprite->setPosition(static_cast<float>(x), static_cast<float>(trunc(y)));
}

void Fish::refreshRandomFishVertexZ() { _setRandomVertexZ(); }

void Fish::_setRandomVertexZ() {
    const float z = -10.f - static_cast<float>(FishRandom::below(91));
    if (_sprite) _sprite->setVertexZ(z);
    if (isGoldKind(_kindType) && _goldEffect) _goldEffect->setVertexZ(z);
}

void Fish::knock(const engine::Vec2& point) {
    if (!_sprite || isTunaType() || isHoldType()) return;
    if (getNotControl() || getParing() || getFormation() || getHungryPercent() == 0) return;
    const int tenths = static_cast<int>(FishRandom::below(10)) + 1;
    engine::Vec2 target = point;
    if (tenths < 10) {
        const float share = static_cast<float>(tenths) * 0.1f;
        const engine::Vec2 at = _sprite->getPosition();
        target = engine::Vec2(at.x - share * (at.x - point.x), at.y - share * (at.y - point.y));
    }
    // Bottom dwellers only answer taps that keep them on the sand.
    if (isDropType() && target.y >= GameCore::sharedGameCore()->getSandRect().size.height) return;
    moveToTarget(target, nullptr);
}

void Fish::moveToTarget(const engine::Vec2& target, engine::FiniteTimeAction* callback) {
    stopSwim();
    setNotControl(true);
    const float speed = getHungryPercent() < 1 ? kStarvingScriptedSpeed : kScriptedSpeed;
    glideTo(this, target, WindowUtility::resizeX(speed), callback);
}

void Fish::_movedToTarget() {
    setNotControl(false);
    move();
}

void Fish::moveToTargetFoodModeStart(const engine::Vec2& target, engine::FiniteTimeAction* callback) {
    stopSwim();
    glideTo(this, target, WindowUtility::resizeX(kGatheringSpeed), callback);
}

engine::Rect Fish::getFoodSensorArea() {
    if (!_sprite) return engine::Rect();
    const engine::Rect box = _sprite->getBoundingBox();
    const float halfWidth = WindowUtility::resizeX(kFoodSensorHalfWidth);
    const float halfHeight = _sprite->getContentSize().height * 1.5f;
    return engine::Rect(box.getMidX() - halfWidth, box.getMidY() - halfHeight, halfWidth * 2.f, halfHeight * 2.f);
}

engine::Rect Fish::getEatArea() {
    if (!_sprite) return engine::Rect();
    const engine::Rect box = _sprite->getBoundingBox();
    const float side = _sprite->getContentSize().height * 0.75f;
    const float x = _sprite->isFlipX() ? box.origin.x : box.getMaxX() - side;
    return engine::Rect(x, box.getMidY() - side * 0.5f, side, side);
}

engine::Rect Fish::box() {
    if (!_sprite) return engine::Rect();
    const engine::Rect bounds = _sprite->getBoundingBox();
    const float side = WindowUtility::resizeX(kTouchSide);
    if (bounds.size.width > side && bounds.size.height > side) return bounds;
    // Small fish are still easy to touch.
    const float width = bounds.size.width > side ? bounds.size.width : side;
    const float height = bounds.size.height > side ? bounds.size.height : side;
    const engine::Vec2 at = _sprite->getPosition();
    return engine::Rect(at.x - width * 0.5f, at.y - height * 0.5f, width, height);
}
