#include "item/ItemFrameAnimation.h"

#include <cstdio>

#include "engine/Array.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

void runLoopingFrameAnimation(engine::Sprite* sprite, const char* frameFormat, const int* indices, std::size_t count,
                              float delay) {
    if (!sprite) return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::Array* frames = engine::Array::create();
    for (std::size_t i = 0; i < count; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, frameFormat, indices[i]);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    if (frames->count() == 0) return;
    engine::Animation* animation = engine::Animation::create(frames, delay, engine::kAnimationLoopForever);
    sprite->runAction(engine::Animate::create(animation));
}
