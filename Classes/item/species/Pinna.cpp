/*
 * Defines item type 297, which loops through three numbered frames after starting on frame 0.
 */
#include "item/species/Pinna.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

Pinna::Pinna() {
    _itemType = 297;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("h_Pinnatifida_0.png"));
}

Pinna::~Pinna() {
    setSprite(nullptr);
}

void Pinna::startItemAnimation() {
    // The frame names keep a capital P: index 1 gives h_Pinnatifida_1.png.
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "h_Pinnatifida_%d.png", kFrames, 0.6f);
}
