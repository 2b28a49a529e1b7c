// What every species class shares: the sprite on the first frame of the
// variant drawn, the gold sparkle, and the looping swim animation.
#include <string>

#include "engine/Array.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "fish/Fish.h"
#include "fish/FishSpriteFrameManager.h"

const char* Fish::_frameStem() const { return FishSpriteFrameManager::getFrameStem(_fishType, _rank, _kindType); }

bool Fish::_drawsGold() const {
    // Tests the kind of the variant drawn, not _kindType: a gold-kind fish whose species has no
    // gold sheet comes back with kind 0 and gets no sparkle.
    return isGoldKind(FishSpriteFrameManager::getEffectiveVariant(_fishType, _rank, _kindType).kind);
}

void Fish::_makeSpeciesSprite(int goldEffectSize) {
    engine::assignRetained(_sprite, engine::Sprite::createWithSpriteFrameName(std::string(_frameStem()) + "_0.png"));
    if (_drawsGold()) {
        // Stored before the call because initGoldEffect takes no size argument.
        _goldEffectSize = goldEffectSize;
        initGoldEffect();
    }
}

// The indices give the playing order and may repeat: 0, 1, 2, 1 asks for the frames ending in _0,
// _1, _2 and _1.
void Fish::_runSwimAnimation(const int* indices, int count, float delay) {
    if (!_sprite) return;
    const std::string format = std::string(_frameStem()) + "_%d.png";
    engine::Array* frames = engine::Array::create();
    for (int i = 0; i < count; ++i) _addSwimAnimationFrame(frames, format.c_str(), indices[i]);
    engine::Animate* animate =
        engine::Animate::create(engine::Animation::create(frames, delay, engine::kAnimationLoopForever));
    if (!animate) return;
    // A tag of its own, not kSwimTag, keeps the endless animation out of what stopSwim asks to
    // stop.
    animate->setTag(kSwimAnimationTag);
    _sprite->runAction(animate);
}
