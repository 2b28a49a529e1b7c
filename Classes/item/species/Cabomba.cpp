/*
 * Sets up item type 44 and loops its sprite through cabomba frames 0 to 2, 0.6 seconds each, 1.8 a
 * round.
 */
#include "item/species/Cabomba.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Cabomba::Cabomba() {
    _itemType = 44;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("cabomba_0.png"));
}

Cabomba::~Cabomba() {
    setSprite(nullptr);
}

void Cabomba::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "cabomba_%d.png", kFrames, 0.6f);
}
