/*
 * Shows item type 226 as a sprite that loops after startItemAnimation is called.
 */
#include "item/species/Wakame.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Wakame::Wakame() {
    _itemType = 226;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("wakame_0.png"));
}

Wakame::~Wakame() {
    setSprite(nullptr);
}

void Wakame::startItemAnimation() {
    // Values go into the %d: 1 selects wakame_1.png, and 2 ends the round.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "wakame_%d.png", kFrames, 0.6f);
}
