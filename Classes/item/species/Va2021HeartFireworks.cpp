/*
 * Plays firework bursts on item type 293: startItemAnimation collects the frames and hands them
 * over with a callback that brings back resting frame 0.
 */
#include "item/species/Va2021HeartFireworks.h"

#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "item/FireworkBurst.h"
#include "item/ItemFrameAnimation.h"

Va2021HeartFireworks::Va2021HeartFireworks() {
    _itemType = 293;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_fireworks_0.png"));
}

Va2021HeartFireworks::~Va2021HeartFireworks() {
    setSprite(nullptr);
}

void Va2021HeartFireworks::startItemAnimation() {
    // Repeats hold a picture longer: frame 2 fills three of the 17 slots, frame 1 only two. Frame
    // 0 is absent, so _finishedAnimation has to restore it.
    static const int kBurst[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7};
    engine::Array* frames = engine::Array::create();
    for (int index : kBurst) _addAnimationFrame(frames, index);
    runFireworkBursts(getSprite(), frames, 0.15f, this, callfunc_sel(Va2021HeartFireworks::_finishedAnimation));
}

// Rests on its first frame under a highlight of its full burst.
void Va2021HeartFireworks::focus() {
    showItemFrame(getSprite(), "h_fireworks_%d.png", 0);
    // With no frame 5 to be found, the item still rests on frame 0 but gets no highlight.
    if (engine::SpriteFrame* burst = itemFrame("h_fireworks_%d.png", 5)) {
        addFocusHighlight(engine::Sprite::createWithSpriteFrame(burst));
    }
}

void Va2021HeartFireworks::_addAnimationFrame(engine::Array* frames, int index) {
    appendItemFrame(frames, "h_fireworks_%d.png", index);
}

void Va2021HeartFireworks::_finishedAnimation() {
    showItemFrame(getSprite(), "h_fireworks_%d.png", 0);
}
