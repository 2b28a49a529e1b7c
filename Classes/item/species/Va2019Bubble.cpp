/*
 * Shows item type 218 as a sprite looping through six pictures.
 */
#include "item/species/Va2019Bubble.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Va2019Bubble::Va2019Bubble() {
    _itemType = 218;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_bubbles_0.png"));
}

Va2019Bubble::~Va2019Bubble() {
    setSprite(nullptr);
}

void Va2019Bubble::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2, 3, 4, 5};
    // The timing value of 0.2 is smaller than the 0.6 passed for items such as Wakame.
    runLoopingFrameAnimation(getSprite(), "h_bubbles_%d.png", kFrames, 0.2f);
}
