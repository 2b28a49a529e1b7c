// Swimming, hunger, growth and prices of a fish: the names its callers use,
// with the least behaviour until those rules are built. The leg does not
// move the fish, and the growth and price figures stay as last stored.
#include "Util/ProgressBar.h"
#include "engine/ActionInterval.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "fish/FishRandom.h"
#include "model/GameCore.h"

namespace {
// Returned by _swimSpeed for each fish, whatever its species or hunger.
constexpr float kStandInSpeed = 60.f;
}  // namespace

void Fish::setRandomPosition() {
    stopSwim();
    if (!_sprite) return;
    // The + 1 makes the upper bound reachable: with bounds 10 and 20, below(11) gives 0 to 10 and
    // x is 10 to 20. If the bounds are reversed the range falls below 1, below gives 0 and the
    // fish lands on the minimum.
    const int x = _moveMinX + static_cast<int>(FishRandom::below(_moveMaxX - _moveMinX + 1));
    const int y = static_cast<int>(_moveMinY) +
                  static_cast<int>(FishRandom::below(static_cast<int>(_moveMaxY - _moveMinY) + 1));
    _sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
}

float Fish::_swimSpeed() { return kStandInSpeed; }

// Ends the current leg and starts no other, so _moved and _movedToTarget also leave the fish where
// it is.
void Fish::move() { stopSwim(); }

void Fish::stopSwim() {
    if (_sprite) _sprite->stopActionByTag(kSwimTag);
}

// Does not stop a leg that is already running; a caller that wants to replace one calls stopSwim
// first. The tag is what lets stopSwim find the action later.
void Fish::startSwim(engine::FiniteTimeAction* action) {
    if (!action || !_sprite) return;
    action->setTag(kSwimTag);
    _sprite->runAction(action);
}

void Fish::_moved() { move(); }

void Fish::changeTargetPointAction(const engine::Vec2& target, bool) {
    // Only a target strictly to the right flips the picture; one straight above or below leaves it
    // unflipped. The second argument has no effect.
    if (_sprite) _sprite->setFlipX(target.x > _sprite->getPositionX());
}

void Fish::refreshRandomFishVertexZ() {
    // below(91) gives 0 to 90, so the depth is a whole number from -100 to -10.
    if (_sprite) _sprite->setVertexZ(-100.f + static_cast<float>(FishRandom::below(91)));
}

void Fish::knock(const engine::Vec2&) {}

void Fish::moveToTarget(const engine::Vec2&, engine::FiniteTimeAction*) {}

void Fish::_movedToTarget() {
    // Control is given back before move is called, so move already sees the fish as free.
    setNotControl(false);
    move();
}

void Fish::moveToTargetFoodModeStart(const engine::Vec2&, engine::FiniteTimeAction*) {}

// The food sensor, the eating area and the touch box are all the sprite's bounding box, and an
// empty rectangle without a sprite.
engine::Rect Fish::getFoodSensorArea() { return _sprite ? _sprite->getBoundingBox() : engine::Rect(); }

engine::Rect Fish::getEatArea() { return _sprite ? _sprite->getBoundingBox() : engine::Rect(); }

engine::Rect Fish::box() { return _sprite ? _sprite->getBoundingBox() : engine::Rect(); }

void Fish::refreshHungryParam(int64_t) {}

void Fish::refreshHungryBar() {
    // Turns percent into a share, 50 into 0.5. Either bar may be absent, and both get the same
    // figure.
    const float ratio = static_cast<float>(_hungryPercent) / 100.f;
    if (_hungryBarNode) _hungryBarNode->setProgressBarRatio(ratio);
    if (_fishWindowHungryBar) _fishWindowHungryBar->setProgressBarRatio(ratio);
}

void Fish::stepHungryClippingNodePosition() {}

// Reports that nothing was eaten and leaves hunger as it was.
bool Fish::eat() { return false; }

void Fish::refreshGrowParam(int64_t) {}

void Fish::refreshFishSize() {}

void Fish::fullGrown() {
    _fullGrown = true;
    if (_sprite) _sprite->setScale(1.f);
}

void Fish::refreshFullGrown() {
    // The flag is tested first, so a grown fish no longer asks for the time. A fish whose
    // timestamp equals the present moment counts as grown.
    if (!_fullGrown && GameCore::sharedGameCore()->nowTimeStamp() >= _fullGrownTimestamp) fullGrown();
}

void Fish::born() { _born = true; }

void Fish::calculateSellPrice() {}

void Fish::calculateDirectGrowDiamond() {}
