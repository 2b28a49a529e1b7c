/*
 * Shows item type 8 on frame 0 until startItemAnimation puts a four-frame loop on the same sprite.
 */
#include "item/species/EchinodorusHammerick.h"

#include "engine/draw/Sprite.h"
#include "item/ItemFrameAnimation.h"

EchinodorusHammerick::EchinodorusHammerick() {
    _itemType = 8;
    _scaleType = 3;
    _sheetNo = 0;
    setSprite(engine::Sprite::createWithSpriteFrameName("echinodorus_0.png"));
}

EchinodorusHammerick::~EchinodorusHammerick() {
    setSprite(nullptr);
}

void EchinodorusHammerick::startItemAnimation() {
    // Each number fills the %d in the frame name.
    static const int kFrames[] = {0, 1, 2, 3};
    runLoopingFrameAnimation(getSprite(), "echinodorus_%d.png", kFrames, 0.6f);
}
