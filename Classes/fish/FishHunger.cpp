// Hunger of a fish over the game clock: fullness falls by 1 every whole 15 s,
// a bite raises it by 25, and food mode shows it over the fish.
#include "Util/ProgressBar.h"
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "fish/FishClock.h"
#include "model/GameCore.h"

namespace {

constexpr int64_t kSecondsPerHungerPoint = 15;
constexpr int kBite = 25;
constexpr int kFull = 100;
constexpr float kGaugeGap = 12.f;

int64_t now() { return GameCore::sharedGameCore()->nowTimeStamp(); }

}  // namespace

void Fish::refreshHungryParam(int64_t now) {
    const int hunger = getHungryPercent();
    // A starving fish stays at 0, and its update time waits for the next bite.
    if (hunger < 1) return;
    // A clock behind the last update (negative) changes nothing either.
    const int64_t elapsed = FishClock::secondsBetween(_hungryPercentUpdateTimestamp, now);
    if (elapsed < kSecondsPerHungerPoint) return;
    const int64_t points = elapsed / kSecondsPerHungerPoint;
    setHungryPercent(points >= hunger ? 0 : hunger - static_cast<int>(points));
    refreshHungryBar();
    // The remainder's seconds are lost: the next 15 s count from now.
    _hungryPercentUpdateTimestamp = now;
}

void Fish::refreshHungryBar() {
    const float ratio = static_cast<float>(_hungryPercent) / 100.f;
    if (_hungryBarNode) _hungryBarNode->setProgressBarRatio(ratio);
    if (_fishWindowHungryBar) _fishWindowHungryBar->setProgressBarRatio(ratio);
}

void Fish::stepHungryClippingNodePosition() {
    if (!_hungryBarNode || !_sprite) return;
    if (!_hungryBarNode->isVisible()) {
        refreshHungryParam(now());
        _hungryBarNode->setVisible(true);
    }
    // The gauge was built around the start point of init.
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float startY = isDropType() || isHoldType() ? _moveMinY : window.height * 0.5f;
    const engine::Vec2 at = _sprite->getPosition();
    _hungryBarNode->setPosition(at.x - window.width * 0.5f,
                                at.y + _sprite->getContentSize().height * 0.5f + WindowUtility::resizeY(kGaugeGap) -
                                    startY);
}

bool Fish::eat() {
    const int hunger = getHungryPercent();
    if (hunger > kFull - 1) return false;
    const int fed = hunger + kBite;
    setHungryPercent(fed > kFull ? kFull : fed);
    refreshHungryBar();
    _hungryPercentUpdateTimestamp = now();
    // Full, the fish is let go.
    if (getHungryPercent() == kFull) setNotControl(false);
    // The bite that fills the fish earns nothing.
    return fed < kFull;
}
