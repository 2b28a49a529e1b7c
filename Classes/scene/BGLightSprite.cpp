/*
 * Runs a shimmer that keeps itself going: startShimmer() fades the sprite out, and each fade-out
 * ends in _finishedCycle(), which changes the picture while nothing can be seen and queues the
 * next fade-in, fade-out and callback. A second startShimmer() would set another chain running
 * beside the first.
 */
#include "scene/BGLightSprite.h"

#include <cstdio>
#include <new>

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/resources/SpriteFrameCache.h"

BGLightSprite* BGLightSprite::create() {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("bg_light_0.png");
    if (!frame) return nullptr;
    BGLightSprite* sprite = new (std::nothrow) BGLightSprite();
    if (sprite && sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

void BGLightSprite::startShimmer() {
    runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                       engine::CallFunc::create(this, callfunc_sel(BGLightSprite::_finishedCycle))));
}

void BGLightSprite::_finishedCycle() {
    // Counts 0 to 7 and wraps: after 7, (7 + 1) % 8 gives 0. It moves on even when the frame is
    // missing, and the old picture then stays.
    _frameCount = (_frameCount + 1) % kFrames;
    char name[32];
    std::snprintf(name, sizeof name, "bg_light_%d.png", _frameCount);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)) {
        setDisplayFrame(frame);
    }
    runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::FadeOut::create(kFadeSeconds),
                                       engine::CallFunc::create(this, callfunc_sel(BGLightSprite::_finishedCycle))));
}
