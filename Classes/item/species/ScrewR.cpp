/*
 * Defines item type 90, which follows type 40's frame order with the screw_r images.
 */
#include "item/species/ScrewR.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

ScrewR::ScrewR() {
    _itemType = 90;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("screw_r_0.png"));
}

ScrewR::~ScrewR() {
    setSprite(nullptr);
}

void ScrewR::startItemAnimation() {
    // Frame 0 is listed twice, so four steps need only three images.
    static const int kFrames[] = {0, 1, 0, 2};
    runLoopingFrameAnimation(getSprite(), "screw_r_%d.png", kFrames, 0.5f);
}
