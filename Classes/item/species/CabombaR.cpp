/*
 * Sets up item type 91 and loops its sprite through cabomba_r frames 0 to 2, 0.6 seconds each, so
 * a round takes 1.8.
 */
#include "item/species/CabombaR.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

CabombaR::CabombaR() {
    _itemType = 91;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("cabomba_r_0.png"));
}

CabombaR::~CabombaR() {
    setSprite(nullptr);
}

void CabombaR::startItemAnimation() {
    static const int kFrames[] = {0, 1, 2};
    runLoopingFrameAnimation(getSprite(), "cabomba_r_%d.png", kFrames, 0.6f);
}
