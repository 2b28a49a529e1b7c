/*
 * Turns a printf-style name format and a list of indices into sprite animations. Each name is
 * looked up in the sprite-frame cache, and the frames found are gathered in an array that becomes
 * an Animation and then an Animate action. The sheet must therefore be in the cache beforehand.
 */
#include "item/ItemFrameAnimation.h"

#include <cstdio>

#include "engine/Array.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"

engine::SpriteFrame* itemFrame(const char* frameFormat, int index) {
    char name[128];
    // The format must take exactly one int. A name longer than 127 characters is cut there and
    // looked up in its cut form.
    std::snprintf(name, sizeof name, frameFormat, index);
    return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
}

void appendItemFrame(engine::Array* frames, const char* frameFormat, int index) {
    if (!frames) return;
    if (engine::SpriteFrame* frame = itemFrame(frameFormat, index)) frames->addObject(frame);
}

void showItemFrame(engine::Sprite* sprite, const char* frameFormat, int index) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = itemFrame(frameFormat, index)) sprite->setDisplayFrame(frame);
}

engine::Animate* createItemFrameAnimation(const char* frameFormat, const int* indices, std::size_t count, float delay,
                                          std::uint32_t loops) {
    engine::Array* frames = engine::Array::create();
    for (std::size_t i = 0; i < count; ++i) appendItemFrame(frames, frameFormat, indices[i]);
    // runItemFrameAnimationOnce relies on this null: it reads frame 0 of a non-null result without
    // checking the count again.
    if (frames->count() == 0) return nullptr;
    return engine::Animate::create(engine::Animation::create(frames, delay, loops));
}

void runLoopingFrameAnimation(engine::Sprite* sprite, const char* frameFormat, const int* indices, std::size_t count,
                              float delay) {
    if (!sprite) return;
    if (engine::Animate* animate =
            createItemFrameAnimation(frameFormat, indices, count, delay, engine::kAnimationLoopForever)) {
        sprite->runAction(animate);
    }
}

bool runItemFrameAnimationOnce(engine::Sprite* sprite, const char* frameFormat, const int* indices, std::size_t count,
                               float delay, int tag) {
    if (!sprite) return false;
    engine::Animate* animate = createItemFrameAnimation(frameFormat, indices, count, delay, 1);
    if (!animate) return false;
    // Missing frames have already been left out, so this is the first one found: with indices 3
    // and 4 and no frame 3, the sprite shows frame 4.
    sprite->setDisplayFrame(static_cast<engine::SpriteFrame*>(animate->getAnimation()->getFrames()->objectAtIndex(0)));
    // Set before the action runs, so that it can be found on the sprite by this tag from the
    // start.
    animate->setTag(tag);
    sprite->runAction(animate);
    return true;
}
