/*
 * Builds the endless pause-and-burst loop of a firework. The pause is drawn while the loop is
 * built, so every round of that run repeats the same one.
 */
#include "item/FireworkBurst.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/draw/Animate.h"
#include "engine/draw/Animation.h"
#include "engine/draw/Sprite.h"
#include "item/SystemRandom.h"

namespace {
constexpr float kRandScale = 1.f / 1073741824.f;  // 2^-30
}  // namespace

// A draw of 2^30 gives 2 s; 2^31 - 1 rounds up to 2^31 in single precision and gives exactly 3 s.
float drawFireworkPause() {
    return 1.f + static_cast<float>(SystemRandom::next()) * kRandScale;
}

void runFireworkBursts(engine::Sprite* sprite, engine::Array* burstFrames, float frameDelay, engine::Ref* target,
                       engine::SEL_CallFunc finished) {
    if (!sprite || !burstFrames || burstFrames->count() == 0) return;
    engine::DelayTime* pause = engine::DelayTime::create(drawFireworkPause());
    engine::Animate* burst = engine::Animate::create(engine::Animation::create(burstFrames, frameDelay, 1));
    sprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(pause, burst, engine::CallFunc::create(target, finished))));
}
