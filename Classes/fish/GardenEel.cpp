// The garden eel (ChinAnago) never swims: it stands in the sand, and a
// breeding pair of eels plays a show in which each sinks, both reappear side
// by side at the point between them, facing each other, and rise again.
// The class itself, its idle animation included, is generated.
#include <string>
#include <vector>

#include "Util/WindowUtility.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrameCache.h"
#include "fish/FishRandom.h"
#include "fish/species/ChinAnago.h"
#include "model/GameCore.h"

namespace {

// How far from the window's centre the eel first stands, in design units.
constexpr float kStartOffset = 400.f;
constexpr float kShowFrameSeconds = 0.6f;
constexpr float kShowHiddenSeconds = 1.2f;
constexpr int kSinkingFrames[] = {5, 6, 7, 8};
constexpr int kRisingFrames[] = {8, 7, 6, 5};

int trunc(float value) { return static_cast<int>(value); }

// Plays an action to its end now, on the node given (which may be null).
void runAtOnce(engine::FiniteTimeAction* action, engine::Node* node) {
    // Held for the call: what it calls may let go of whoever made it.
    action->retain();
    action->startWithTarget(node);
    action->update(1.f);
    action->stop();
    action->release();
}

}  // namespace

bool ChinAnago::init() {
    Fish::init();
    if (!_sprite) return true;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size content = _sprite->getContentSize();
    // The whole eel stays inside the window.
    _moveMinX = trunc(content.width * 0.5f);
    _moveMaxX = trunc(window.width - content.width * 0.5f);
    const std::uint32_t side = FishRandom::draw();
    const float offset = static_cast<float>(FishRandom::below(trunc(WindowUtility::resizeX(kStartOffset))));
    _sprite->setPositionX(window.width * 0.5f + (side % 2 == 1 ? -offset : offset));
    return true;
}

void ChinAnago::setRandomPosition() {
    stopSwim();
    if (!_sprite) return;
    const int x = _randomSwimX();
    // The height counts from the bottom of the screen, not from the sand's origin.
    const engine::Rect sand = GameCore::sharedGameCore()->getSandRect();
    const float y = static_cast<float>(FishRandom::below(trunc(sand.size.height))) +
                    _sprite->getBoundingBox().size.height * 0.5f;
    _sprite->setPosition(static_cast<float>(x), y);
}

void ChinAnago::move() {}

void ChinAnago::specialPairBoxExecute(bool flip, const engine::Vec2& point, engine::FiniteTimeAction* callback) {
    // One show at a time: a second one would fight the first over the sprite.
    // A refused show still tells its caller, at once: a pair waiting on the
    // callback would otherwise wait for ever.
    if (!_sprite || _animationLocked) {
        if (callback) runAtOnce(callback, _sprite);
        return;
    }
    _animationLocked = true;
    _sprite->stopActionByTag(kSwimAnimationTag);
    const engine::Size content = _sprite->getContentSize();
    // Facing right the eel rises left of the point, facing left right of it.
    _sprite->setFlipX(flip);
    const engine::Vec2 target(flip ? point.x - content.width * 0.5f : point.x + content.width * 0.5f,
                              content.height * 0.5f);

    const std::string format = std::string(_frameStem()) + "_%d.png";
    // One pass over the frames; a wait as long when none of them is cached.
    auto pass = [this, &format](const int* indices, int count) -> engine::FiniteTimeAction* {
        engine::Array* frames = engine::Array::create();
        for (int i = 0; i < count; ++i) _addSwimAnimationFrame(frames, format.c_str(), indices[i]);
        if (frames->count() == 0) return engine::DelayTime::create(kShowFrameSeconds * static_cast<float>(count));
        return engine::Animate::create(engine::Animation::create(frames, kShowFrameSeconds, 1));
    };
    std::vector<engine::FiniteTimeAction*> steps = {
        pass(kSinkingFrames, 4),
        engine::Hide::create(),
        engine::DelayTime::create(kShowHiddenSeconds),
        engine::MoveTo::create(0.f, target),
        engine::Show::create(),
        pass(kRisingFrames, 4),
        engine::CallFunc::create(this, callfunc_sel(ChinAnago::_unlockAnimation)),
        engine::CallFunc::create(this, callfunc_sel(ChinAnago::startSwimAnimation)),
    };
    if (callback) steps.push_back(callback);
    engine::Action* show = engine::Sequence::create(steps);
    show->setTag(kPairShowTag);
    _sprite->runAction(show);
}

void ChinAnago::stopSwim() {
    if (!_animationLocked || !_sprite) return;
    // The show ends where it stands, without its callback.
    _sprite->stopActionByTag(kPairShowTag);
    _animationLocked = false;
    _sprite->setPositionY(_moveMinY);
    _sprite->setVisible(true);
    engine::SpriteFrame* first =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(std::string(_frameStem()) + "_0.png");
    if (first) _sprite->setDisplayFrame(first);
    startSwimAnimation();
}

void ChinAnago::_unlockAnimation() { _animationLocked = false; }

