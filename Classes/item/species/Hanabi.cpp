/*
 * Rests item type 187 on frame 0 and plays bursts of frames 1 to 7 over it, with a completion
 * callback that puts frame 0 back.
 */
#include "item/species/Hanabi.h"

#include "engine/Array.h"
#include "engine/draw/Sprite.h"
#include "item/FireworkBurst.h"
#include "item/ItemFrameAnimation.h"

Hanabi::Hanabi() {
    _itemType = 187;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("firework_0.png"));
}

Hanabi::~Hanabi() {
    setSprite(nullptr);
}

void Hanabi::startItemAnimation() {
    // Repeats set how long a picture stays: 5 takes three slots, 1 only two. Frame 0 is left out
    // because it is the resting picture.
    static const int kBurst[] = {1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7};
    engine::Array* frames = engine::Array::create();
    for (int index : kBurst) _addAnimationFrame(frames, index);
    runFireworkBursts(getSprite(), frames, 0.15f, this, callfunc_sel(Hanabi::_finishedAnimation));
}

// Rests on its first frame under a highlight of its full burst.
void Hanabi::focus() {
    showItemFrame(getSprite(), "firework_%d.png", 0);
    // The highlight is skipped if frame 5 cannot be found.
    if (engine::SpriteFrame* burst = itemFrame("firework_%d.png", 5)) {
        addFocusHighlight(engine::Sprite::createWithSpriteFrame(burst));
    }
}

void Hanabi::_addAnimationFrame(engine::Array* frames, int index) {
    appendItemFrame(frames, "firework_%d.png", index);
}

void Hanabi::_finishedAnimation() {
    showItemFrame(getSprite(), "firework_%d.png", 0);
}
