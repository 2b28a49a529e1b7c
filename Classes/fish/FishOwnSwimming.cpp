// The legs of the species that swim their own way: bottom walkers keep to
// the sand, sometimes-bottom swimmers choose before each leg between the sand
// and a free leg, and edge crossers cross the whole tank out of sight. Each
// leg ends in _moved like any other, which starts the species' next one.
#include "Util/WindowUtility.h"
#include "engine/Director.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "fish/FishRandom.h"
#include "model/GameCore.h"

namespace {

// Gap under a walker's lower edge, in design units.
constexpr float kSandGap = 4.f;
constexpr int kHungryCeilingAtMost = 10;
constexpr float kHungryCeilingShare = 0.7f;

int trunc(float value) { return static_cast<int>(value); }

// A height from the lowest one up, over `band` whole points; the lowest
// itself when the band is empty (a sprite too tall for it).
int randomHeight(float lowest, int band) {
    return band >= 1 ? trunc(lowest + static_cast<float>(FishRandom::below(band))) : trunc(lowest);
}

}  // namespace

void Fish::_moveOnTheSand() {
    const engine::Rect sand = GameCore::sharedGameCore()->getSandRect();
    stopSwim();
    if (!_sprite) return;
    const int x = _randomSwimX();
    // The height counts from the bottom of the screen, not from the sand's origin.
    const int lowest = trunc(WindowUtility::resizeY(kSandGap)) +
                       trunc(_sprite->getContentSize().height * _sprite->getScaleY() * 0.5f);
    const int y = lowest + static_cast<int>(FishRandom::below(trunc(sand.size.height + 1.f)));
    _swimLegTo(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
}

void Fish::_setRandomPositionOnTheSand() {
    stopSwim();
    if (!_sprite) return;
    const int x = _randomSwimX();
    const engine::Rect sand = GameCore::sharedGameCore()->getSandRect();
    const int band = trunc(sand.size.height - _moveMinY + 1.f);
    // A sprite taller than about twice the sand starts on the bottom.
    const int y = randomHeight(_moveMinY, band);
    _sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
}

void Fish::_moveSometimesBottom(SometimesBottomVariant variant) {
    if (!_sprite) return;
    const engine::Rect sand = GameCore::sharedGameCore()->getSandRect();
    const float sandTop = sand.origin.y + sand.size.height;
    const std::uint32_t r = FishRandom::draw();
    const bool above = _sprite->getPositionY() > sandTop;
    bool walk = false;
    switch (variant) {
        case kSometimesBottomHalves: walk = above ? r % 2 == 1 : r % 10 != 5; break;
        case kSometimesBottomFifths: walk = above ? r % 5 < 2 : r % 5 < 3; break;
        case kSometimesBottomSevenths: walk = above ? r % 3 == 1 : r % 7 != 5; break;
        case kSometimesBottomThirds: walk = above ? r % 3 == 1 : r % 10 != 5; break;
    }
    if (walk) {
        _moveOnTheSand();
    } else {
        // The free leg itself: a virtual call would come back here.
        Fish::move();
    }
}

void Fish::_moveAcrossTheTank() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    stopSwim();
    if (!_sprite) return;
    const float width = _sprite->getContentSize().width * _sprite->getScaleX();
    const float height = _sprite->getContentSize().height * _sprite->getScaleY();
    const float x = _sprite->getPositionX();
    float y = _sprite->getPositionY();
    engine::Vec2 target;
    if (x < 0.f || x > window.width) {
        // Out of sight: a new height, then back the way it came.
        float ceiling = _moveMaxY;
        if (getHungryPercent() <= kHungryCeilingAtMost) ceiling = window.height * kHungryCeilingShare - height * 0.5f;
        const int band = trunc(static_cast<float>(trunc(ceiling)) - _moveMinY + 1.f);
        y = static_cast<float>(randomHeight(_moveMinY, band));
        _sprite->setPositionY(y);
        target = engine::Vec2(x < window.width ? window.width + width : -width, y);
    } else {
        target = engine::Vec2(FishRandom::draw() % 2 == 1 ? window.width + width : -width, y);
    }
    _swimLegTo(target);
}
